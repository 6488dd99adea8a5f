#pragma once

#include <algorithm>
#include <limits>

#include <glm/glm.hpp>

namespace Platform
{
// An axis-aligned rectangle, Min at the lower left (y grows upwards).
struct SRect
{
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};

    static SRect FromMinSize(glm::vec2 min, glm::vec2 size) { return {min, min + size}; }
    // Wide enough to clip nothing.
    static SRect Unbounded()
    {
        constexpr float kFar = std::numeric_limits<float>::max();
        return {glm::vec2(-kFar), glm::vec2(kFar)};
    }

    glm::vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    glm::vec2 Center() const { return (Min + Max) * 0.5f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    // Edges count as inside.
    bool Contains(glm::vec2 point) const
    {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    // May come out empty.
    SRect Intersection(const SRect& other) const
    {
        return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
    }

    bool operator==(const SRect&) const = default;
};
}  // namespace Platform
