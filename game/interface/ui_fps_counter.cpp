/*
 * Smooths the unscaled frame time every frame and, on every tenth, turns it into a rate that Show
 * writes beside the target rate.
 */
#include "game/interface/ui_fps_counter.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/device/graphics_settings.h"
#include "platform/object/world.h"

namespace Pexora
{
void CUiFpsCounter::Tick()
{
    const Platform::CFrameClock& clock = World().Clock();
    delta += (static_cast<float>(clock.UnscaledDeltaTime()) - delta) * kSmoothing;
    if (clock.FrameCount() % kUpdateFrames != 0 || delta <= 0.0f)
        return;
    const float rate = 1.0f / delta;
    // Compared with the rate last shown, not the last computed, so a slow drift still adds up to a
    // change.
    if (std::abs(rate - currentValue) < kShownChange)
        return;
    currentValue = rate;
    Show(rate);
}

void CUiFpsCounter::Show(float rate)
{
    const int written = std::snprintf(buffer.data(), buffer.size(), "%.0f/%d", rate,
                                      Platform::CGraphicsSettings::Get().TargetFrameRate());
    if (written > 0)
        label.SetValue(std::string_view(buffer.data(), static_cast<size_t>(written)));
}
}  // namespace Pexora
