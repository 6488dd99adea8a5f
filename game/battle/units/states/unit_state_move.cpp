/*
 * Walks the unit to a random point of the navigation mesh, with a step sound on a timer, until its
 * movement reports arrival.
 */
#include "game/battle/units/states/unit_state_move.h"

#include "game/battle/arena/arena.h"
#include "game/battle/board/arena_nav_mesh.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/battle/units/unit_movement.h"

namespace Pexora
{
void CUnitStateMove::Start()
{
    CUnitStateBase::Start();
    glm::vec3 point(0.0f);
    if (Unit().Manager().Arena().NavMesh().GetRandomPosition(point))
    {
        MoveTo(point);
        PlayAnimation(EUnitAnimation::Move);
    }
    else
        ChangeState(EUnitState::Idle);
    soundTime = 0.0f;
}

void CUnitStateMove::Update()
{
    CUnitStateBase::Update();
    soundTime += DeltaTime();
    // The method goes on after this change, so a step sound can still play in the frame of
    // arrival.
    if (Unit().Movement().IsInDestination())
        ChangeState(EUnitState::Chase);
    if (soundTime > kStepSoundSeconds)
    {
        PlaySound(EAudio::StepAnt);
        soundTime = 0.0f;
    }
}
}  // namespace Pexora
