/*
 * Solves where a ray first enters a sphere or a box, giving nothing for a miss, a start inside or
 * a shape behind the ray. The direction must have unit length, or the sphere formula fails and the
 * box results are not distances. The oriented box is reduced to the axis-aligned case.
 */
#include "platform/physics/ray_intersection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace Platform
{
std::optional<float> IntersectRaySphere(const glm::vec3& origin, const glm::vec3& direction,
                                        const glm::vec3& center, float radius)
{
    const glm::vec3 offset = origin - center;
    const float along = glm::dot(offset, direction);
    const float outside = glm::dot(offset, offset) - radius * radius;
    if (outside < 0.0f || along > 0.0f)
        return std::nullopt;  // starts inside, or moves away
    // The smaller root is the entry. A ray along z from the origin towards a centre at z = 5 with
    // radius 1 has along -5, outside 24 and discriminant 1, so it enters at 4.
    const float discriminant = along * along - outside;
    if (discriminant < 0.0f)
        return std::nullopt;
    // Rounding could push a start on the surface slightly below zero.
    return std::max(0.0f, -along - std::sqrt(discriminant));
}

std::optional<float> IntersectRayBox(const glm::vec3& origin, const glm::vec3& direction,
                                     const glm::vec3& center, const glm::vec3& halfExtents)
{
    // Slabs: the ray is inside the box between its latest entry and its earliest exit.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis)
    {
        const float low = center[axis] - halfExtents[axis] - origin[axis];
        const float high = center[axis] + halfExtents[axis] - origin[axis];
        if (direction[axis] == 0.0f)
        {
            // Parallel to this slab: dividing would give infinity or NaN, so the origin's position
            // alone decides.
            if (low > 0.0f || high < 0.0f)
                return std::nullopt;
            continue;
        }
        const float t0 = low / direction[axis];
        const float t1 = high / direction[axis];
        // A negative direction component swaps entry and exit, hence the min and max.
        enter = std::max(enter, std::min(t0, t1));
        exit = std::min(exit, std::max(t0, t1));
    }
    if (enter > exit || enter < 0.0f)
        return std::nullopt;  // missed, or starts inside
    return enter;
}

std::optional<float> IntersectRayOrientedBox(const glm::vec3& origin, const glm::vec3& direction,
                                             const glm::vec3& center, const glm::quat& rotation,
                                             const glm::vec3& halfExtents)
{
    // Turning the ray back about the centre keeps lengths, so the distance found also holds in
    // world space.
    const glm::quat toLocal = glm::inverse(rotation);
    return IntersectRayBox(toLocal * (origin - center), toLocal * direction, glm::vec3(0.0f), halfExtents);
}
}  // namespace Platform
