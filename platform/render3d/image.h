#pragma once

#include <cstdint>
#include <vector>

namespace Platform
{
// Pixels read back from the screen or a render texture: RGBA, 8 bits a channel, rows from the top down.
struct SImage
{
    int Width = 0;   // [Units: px]
    int Height = 0;  // [Units: px]
    std::vector<uint8_t> Rgba;
};
}  // namespace Platform
