#pragma once

#include <cstdint>

namespace Platform
{
// The standard easing curves. The numbers are stable: designer data stores them.
enum class EEase : uint8_t
{
    None = 0,  // no easing, the same as Linear
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InBack = 23,
    OutBack = 24,
    InOutBack = 25,
    InElastic = 26,
    OutElastic = 27,
    InOutElastic = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

// Eased progress of t [Limit: 0..1]: 0 at 0 and 1 at 1; Back and Elastic overshoot in between.
float Ease(EEase ease, float t);
}  // namespace Platform
