#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "platform/physics/ray.h"

namespace Platform
{
// An infinite plane: the points p with dot(Normal, p) + Distance = 0.
struct SPlane
{
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};  // unit length
    float Distance = 0.0f;

    static SPlane Through(const glm::vec3& normal, const glm::vec3& point);

    // Where the ray meets the plane in front of its origin; none when it runs parallel or away.
    std::optional<glm::vec3> Intersect(const SRay& ray) const;
};
}  // namespace Platform
