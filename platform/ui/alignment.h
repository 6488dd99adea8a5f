#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace Platform
{
// Where content sits inside a rectangle.
enum class EAlignment : uint8_t
{
    None = 0,  // reads as UpperLeft
    UpperLeft = 1,
    UpperCenter = 2,
    UpperRight = 3,
    MiddleLeft = 4,
    MiddleCenter = 5,
    MiddleRight = 6,
    LowerLeft = 7,
    LowerCenter = 8,
    LowerRight = 9,
};

// The alignment as fractions of the free space: x 0 left to 1 right, y 0 bottom to 1 top.
inline glm::vec2 AlignmentFractions(EAlignment alignment)
{
    if (alignment == EAlignment::None)
        alignment = EAlignment::UpperLeft;
    const int index = static_cast<int>(alignment) - 1;
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}
}  // namespace Platform
