/*
 * Converts between quaternions and Euler angles in degrees, using the same Y-X-Z matrix order both
 * ways so that the angles read back describe the same rotation.
 */
#include "engine/presentation/tweens/euler_angles.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

namespace VelmoEngine
{
glm::quat CEulerAngles::ToRotation(const glm::vec3& degrees)
{
    const glm::vec3 radians = glm::radians(degrees);
    return glm::quat_cast(glm::eulerAngleYXZ(radians.y, radians.x, radians.z));
}

glm::vec3 CEulerAngles::FromRotation(const glm::quat& rotation)
{
    glm::vec3 radians(0.0f);
    // The angles can differ from those put in: a pitch of 100 with no yaw or roll comes back as
    // pitch 80 with yaw and roll about 180.
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
    return glm::degrees(radians);
}
}  // namespace VelmoEngine
