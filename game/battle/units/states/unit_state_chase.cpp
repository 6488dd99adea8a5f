#include "game/battle/units/states/unit_state_chase.h"

#include <glm/geometric.hpp>

#include "game/battle/arena/arena.h"
#include "game/battle/board/arena_nav_mesh.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/battle/units/unit_movement.h"
#include "platform/core/random.h"
#include "platform/object/world.h"

namespace Pexora
{
void CUnitStateChase::Start()
{
    CUnitStateBase::Start();
    target = nullptr;
    soundTime = 0.0f;
    sampledGoal = {};
    UpdateTarget();
    if (target)
        PlayAnimation(EUnitAnimation::Move);
}

void CUnitStateChase::Update()
{
    CUnitStateBase::Update();
    // Steering around the very unit it means to hit would keep the chaser circling, or creeping ever
    // slower, just out of reach: once the target is among those its avoidance sees, it walks straight
    // in. Set before re-targeting, since a change of state below restores the avoidance.
    Unit().Movement().SetAvoidance(!IsClosingIn());
    const auto frame = static_cast<int>(Unit().World().Clock().FrameCount() % RefreshFrame);
    if (frame == ToInt(Unit().Config().Id()) % RefreshFrame)
        UpdateTarget();
    // Both run even when re-targeting just left this state.
    if (Unit().Movement().IsInRange())
    {
        MoveTo(Unit().Blackboard().Position);
        ChangeState(EUnitState::Attack);
    }
    UpdateSound();
}

void CUnitStateChase::Release()
{
    Unit().Movement().SetAvoidance(true);
}

bool CUnitStateChase::IsClosingIn() const
{
    const CUnitBase* enemy = target.Get();
    return enemy != nullptr && glm::distance(Unit().Blackboard().Position, enemy->Blackboard().Position) <
                                   Unit().Movement().Agent()->AvoidanceRange();
}

void CUnitStateChase::UpdateTarget()
{
    target = Unit().FindNearestEnemy();
    CUnitBase* enemy = target.Get();
    if (enemy == nullptr)
    {
        ChangeState(EUnitState::Move);
        return;
    }
    const glm::vec3 own = Unit().Blackboard().Position;
    const glm::vec3 toEnemy = enemy->Blackboard().Position - own;
    const float distance = glm::length(toEnemy);
    const glm::vec3 direction = distance > 0.0f ? toEnemy / distance : glm::vec3(0.0f);
    const glm::vec3 goal = own + direction * (distance - enemy->Blackboard().AgentRadius);
    if (!sampledGoal.Valid || sampledGoal.Goal != goal)
    {
        glm::vec3 sampled(0.0f);
        const bool found = Unit().Manager().Arena().NavMesh().SamplePosition(goal, sampled);
        sampledGoal = {true, goal, found, sampled};
    }
    if (sampledGoal.Found)
        MoveTo(sampledGoal.Sampled);
    else
        ChangeState(EUnitState::Idle);
}

void CUnitStateChase::UpdateSound()
{
    soundTime += DeltaTime();
    if (soundTime <= soundDelay)
        return;
    PlaySound(EAudio::StepAnt);
    soundDelay = Platform::CRandom::Shared().Range(kStepSoundMinSeconds, kStepSoundMaxSeconds);
    soundTime = 0.0f;
}
}  // namespace Pexora
