#pragma once

#include <cstdint>

namespace Platform
{
// A loop count below zero plays for ever.
constexpr int kInfiniteLoops = -1;

// How a tween starts its next loop.
enum class ELoopType : uint8_t
{
    None = 0,
    Restart = 1,      // jump back to the start
    Yoyo = 2,         // play backwards, then forwards again
    Incremental = 3,  // go on from the end by the same change (sequences restart)
};

// How a rotation tween turns to its Euler angles.
enum class ERotateMode : uint8_t
{
    None = 0,
    Shortest = 1,   // the shortest way to the end rotation
    FullTurns = 2,  // the Euler angles themselves, so 360 degrees is a whole turn
};
}  // namespace Platform
