#pragma once

#include "platform/object/component.h"

namespace Platform
{
class CAnimator;

// Moves the placeholder ant's body to the state its unit's animator plays, so idling, walking,
// attacking and dying look apart: a slow breath, a quick bobbing sway, a lunge forward, a rear-up
// and lunge, a tip onto the side. Sits on the body object and sets only that object's local
// transform, from the animator's time alone, so the unit itself stays where the game put it.
class CPlaceholderPose : public CComponent
{
protected:
    void LateTick() override;

private:
    CAnimator* m_animator = nullptr;  // on the unit, found on the first frame it is there
};
}  // namespace Platform
