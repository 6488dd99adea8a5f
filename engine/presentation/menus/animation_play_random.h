#pragma once

#include "engine/presentation/menus/animation_play_random_base.h"

namespace VelmoEngine
{
// Writes a random id into an integer parameter whenever the animator enters or leaves the state or
// the sub-state machine it is attached to.
class CAnimationPlayRandom final : public CAnimationPlayRandomBase
{
public:
    void OnStateEnter(Platform::CAnimator& animator, int stateId) override;
    void OnStateExit(Platform::CAnimator& animator, int stateId) override;
    void OnStateMachineEnter(Platform::CAnimator& animator, int machineId) override;
    void OnStateMachineExit(Platform::CAnimator& animator, int machineId) override;

private:
    void WriteRandomId(Platform::CAnimator& animator);
};
}  // namespace VelmoEngine
