#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Platform
{
namespace
{
// Penner's curves as the common easing charts give them. glm's gtx easing has other elastic and
// bounce curves and leaves the expo ones short of their end points, so designers' values would drift.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;

enum class EFamily : uint8_t
{
    None = 0,
    Sine = 1,
    Quad = 2,
    Cubic = 3,
    Quart = 4,
    Quint = 5,
    Expo = 6,
    Circ = 7,
    Back = 8,
    Elastic = 9,
    Bounce = 10,
};

float OutBounce(float t)
{
    constexpr float kScale = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1.0f / kSpan)
        return kScale * t * t;
    if (t < 2.0f / kSpan)
    {
        t -= 1.5f / kSpan;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan)
    {
        t -= 2.25f / kSpan;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kScale * t * t + 0.984375f;
}

// The "in" curve of a family; the in-out curves of Back and Elastic use their own overshoot and period.
float In(EFamily family, float t, bool forInOut)
{
    switch (family)
    {
        case EFamily::Sine:
            return 1.0f - std::cos(t * std::numbers::pi_v<float> / 2.0f);
        case EFamily::Quad:
            return t * t;
        case EFamily::Cubic:
            return t * t * t;
        case EFamily::Quart:
            return t * t * t * t;
        case EFamily::Quint:
            return t * t * t * t * t;
        case EFamily::Expo:
            return std::exp2(10.0f * t - 10.0f);
        case EFamily::Circ:
            return 1.0f - std::sqrt(1.0f - t * t);
        case EFamily::Back:
        {
            const float c = forInOut ? kBackInOutOvershoot : kBackOvershoot;
            return (c + 1.0f) * t * t * t - c * t * t;
        }
        case EFamily::Elastic:
        {
            const float period = forInOut ? kElasticInOutPeriod : kElasticPeriod;
            const float phase = (t - 1.0f - period / 4.0f) * 2.0f * std::numbers::pi_v<float> / period;
            return -std::exp2(10.0f * t - 10.0f) * std::sin(phase);
        }
        case EFamily::Bounce:
            return 1.0f - OutBounce(1.0f - t);
        case EFamily::None:
            break;
    }
    return t;
}

float Out(EFamily family, float t)
{
    return 1.0f - In(family, 1.0f - t, false);
}

float InOut(EFamily family, float t)
{
    return t < 0.5f ? In(family, 2.0f * t, true) / 2.0f : 1.0f - In(family, 2.0f - 2.0f * t, true) / 2.0f;
}
}  // namespace

float Ease(EEase ease, float t)
{
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    if (ease == EEase::None || ease == EEase::Linear)
        return t;
    // Every family takes three numbers in a row: In, Out, InOut.
    const int index = static_cast<int>(ease) - static_cast<int>(EEase::InSine);
    const auto family = static_cast<EFamily>(index / 3 + 1);
    switch (index % 3)
    {
        case 0:
            return In(family, t, false);
        case 1:
            return Out(family, t);
        default:
            return InOut(family, t);
    }
}
}  // namespace Platform
