#pragma once

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Platform
{
// Distance along a ray with a unit direction to where it enters a shape. A ray that starts inside
// the shape does not hit it, as with scene colliders.
std::optional<float> IntersectRaySphere(const glm::vec3& origin, const glm::vec3& direction,
                                        const glm::vec3& center, float radius);
std::optional<float> IntersectRayBox(const glm::vec3& origin, const glm::vec3& direction,
                                     const glm::vec3& center, const glm::vec3& halfExtents);
std::optional<float> IntersectRayOrientedBox(const glm::vec3& origin, const glm::vec3& direction,
                                             const glm::vec3& center, const glm::quat& rotation,
                                             const glm::vec3& halfExtents);
}  // namespace Platform
