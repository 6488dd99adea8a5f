#pragma once

#include <glm/vec2.hpp>

namespace Platform
{
// An axis-aligned rectangle on the screen, in window points with the origin at the top left.
struct SScreenRect
{
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};

    // Edges count as inside.
    bool Contains(const glm::vec2& point) const
    {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
};
}  // namespace Platform
