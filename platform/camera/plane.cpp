#include "platform/camera/plane.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Platform
{
namespace
{
// Rays closer to parallel than this never meet the plane in practice.
constexpr float kParallelEpsilon = 1e-6f;
}  // namespace

SPlane SPlane::Through(const glm::vec3& normal, const glm::vec3& point)
{
    const glm::vec3 unit = glm::normalize(normal);
    return {unit, -glm::dot(unit, point)};
}

std::optional<glm::vec3> SPlane::Intersect(const SRay& ray) const
{
    const float approach = glm::dot(Normal, ray.Direction);
    if (std::fabs(approach) < kParallelEpsilon)
        return std::nullopt;
    const float enter = -(glm::dot(Normal, ray.Origin) + Distance) / approach;
    if (enter < 0.0f)
        return std::nullopt;
    return ray.Origin + ray.Direction * enter;
}
}  // namespace Platform
