/*
 * Gives every state its timer and its way of acting on the unit. Init must run before anything
 * else here, because the unit pointer starts null and the commands start empty. Each helper
 * refills its one command object and hands it to the unit's command handler, so sending creates no
 * new command in this class.
 */
#include "game/battle/units/states/unit_state_base.h"

#include "game/battle/units/unit_base.h"
#include "platform/object/world.h"

namespace Pexora
{
void CUnitStateBase::Init(CUnitBase& owner)
{
    unit = &owner;
    commandAnimation.emplace(owner);
    commandMove.emplace(owner);
    commandRotateTo.emplace(owner);
    commandSound.emplace(owner);
}

void CUnitStateBase::Update()
{
    // Derived states call this first, so their time checks already include the current frame.
    stateTime += DeltaTime();
}

float CUnitStateBase::DeltaTime() const
{
    return static_cast<float>(unit->World().Clock().DeltaTime());
}

void CUnitStateBase::ChangeState(EUnitState state) const
{
    unit->ChangeState(state);
}

void CUnitStateBase::PlayAnimation(EUnitAnimation animation)
{
    commandAnimation->Animation = animation;
    unit->CommandHandler().Add(*commandAnimation);
}

void CUnitStateBase::MoveTo(const glm::vec3& position)
{
    commandMove->Position = position;
    unit->CommandHandler().Add(*commandMove);
}

void CUnitStateBase::RotateTo(const glm::vec3& position, float speed)
{
    commandRotateTo->Position = position;
    commandRotateTo->Speed = speed;
    unit->CommandHandler().Add(*commandRotateTo);
}

void CUnitStateBase::PlaySound(EAudio sound)
{
    commandSound->Audio = sound;
    unit->CommandHandler().Add(*commandSound);
}
}  // namespace Pexora
