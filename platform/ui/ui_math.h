#pragma once

#include <cmath>
#include <optional>

#include <glm/glm.hpp>

namespace Platform
{
// Interface matrices map a rectangle's plane onto the screen; these read their 2D part.
inline glm::vec2 TransformPoint(const glm::mat4& matrix, glm::vec2 point)
{
    return glm::vec2(matrix * glm::vec4(point, 0.0f, 1.0f));
}

// The local point that the matrix maps onto screenPoint; none when the plane is seen edge-on.
inline std::optional<glm::vec2> InverseTransformPoint(const glm::mat4& matrix, glm::vec2 screenPoint)
{
    const glm::mat3 planar(glm::vec3(matrix[0].x, matrix[0].y, 0.0f),
                           glm::vec3(matrix[1].x, matrix[1].y, 0.0f),
                           glm::vec3(matrix[3].x, matrix[3].y, 1.0f));
    if (std::abs(glm::determinant(planar)) < 1e-12f)
        return std::nullopt;
    return glm::vec2(glm::inverse(planar) * glm::vec3(screenPoint, 1.0f));
}
}  // namespace Platform
