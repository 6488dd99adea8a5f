#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace VelmoEngine
{
// Rotations as Euler angles in degrees, in the order designers set them: roll about z first,
// then pitch about x, then yaw about y.
class CEulerAngles
{
public:
    static glm::quat ToRotation(const glm::vec3& degrees);
    // Each angle in (-180, 180].
    static glm::vec3 FromRotation(const glm::quat& rotation);
    // Turns a rotation about the world axes by the angles (a world-space turn).
    static glm::quat RotateInWorld(const glm::quat& rotation, const glm::vec3& degrees)
    {
        return ToRotation(degrees) * rotation;
    }
};
}  // namespace VelmoEngine
