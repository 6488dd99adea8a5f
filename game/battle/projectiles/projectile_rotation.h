#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/object/component.h"

namespace Pexora
{
// A spinning part of a projectile (a propeller, wings): turns about its own x axis.
class CProjectileRotation : public Platform::CComponent
{
public:
    // Turns per second, set by the template.
    float speed = 1.0f;

    // One frame of spin.
    void Turn(float deltaSeconds);
    void Reset();

    const glm::quat& Rotation() const { return rotation; }

private:
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};
}  // namespace Pexora
