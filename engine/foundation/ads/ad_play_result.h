#pragma once

#include <cstdint>

namespace VelmoEngine
{
// How a play request ended, for failure callbacks and the failure event.
enum class EAdPlayResult : int32_t
{
    None = 0,
    Success = 1,
    Closed = 2,
    Failed = 3,
    NoCallbackFired = 4,
    NotReady = 5,
};
}  // namespace VelmoEngine
