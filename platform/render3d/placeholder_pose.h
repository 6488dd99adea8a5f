#pragma once

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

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
public:
    // The last pose set and the body's transform it left.
    struct SHeld
    {
        glm::vec3 Offset;
        glm::vec3 Angles;
        glm::vec3 Pivot;
        glm::quat Rotation;
        glm::vec3 Position;
    };

protected:
    void LateTick() override;

private:
    CAnimator* m_animator = nullptr;  // on the unit, found on the first frame it is there
    std::optional<SHeld> m_held;
};
}  // namespace Platform
