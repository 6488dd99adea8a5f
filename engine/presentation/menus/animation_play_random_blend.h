#pragma once

#include "engine/presentation/menus/animation_play_random_base.h"

namespace VelmoEngine
{
// Writes a random id, as a float, into a blend tree's parameter whenever the animator enters the
// state it is attached to.
class CAnimationPlayRandomBlend final : public CAnimationPlayRandomBase
{
public:
    void OnStateEnter(Platform::CAnimator& animator, int stateId) override;
};
}  // namespace VelmoEngine
