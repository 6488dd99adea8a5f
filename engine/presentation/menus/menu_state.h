/*
 * Names a menu's two resting states and the transitions between them.
 */
#pragma once

#include <cstdint>

namespace VelmoEngine
{
enum class EMenuState : uint8_t
{
    Closed = 0,
    Opened = 1,
    Opening = 2,
    Closing = 3,
};
}  // namespace VelmoEngine
