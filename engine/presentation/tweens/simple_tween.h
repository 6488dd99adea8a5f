#pragma once

#include <optional>

#include "engine/presentation/tweens/tween.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"

namespace VelmoEngine
{
// Base of the presets that drive one tween of the platform library. Unless a preset says
// otherwise it lasts TimeSeconds, starts at once, runs on the real clock and, when it ends, puts
// the object back as it found it.
class SimpleTween : public CTween
{
public:
    float timeSeconds = 0.6f;  // one run [Units: s]

    virtual float Delay() const { return 0.0f; }
    virtual float TimeSeconds() const { return timeSeconds; }
    virtual bool IgnoreTimescale() const { return true; }
    virtual bool ResetOnEnd() const { return true; }

    void Tween(std::function<void()> pOnComplete) override;
    // Resuming a stopped preset marks it running although nothing plays.
    void SetPause(bool status) override;
    void Complete() override;
    void Stop() override;
    bool IsPaused() const override { return !isTweening && m_tween.IsActive(); }

protected:
    // Remembers the value to reset to, sets the start value and makes the library tween.
    virtual Platform::CTweenHandle StartTween(Platform::CObject& target) = 0;
    // The settings every preset shares: duration and delay, ease (none keeps the library's own),
    // repeatCount runs (forward and back counting two when pingPong; below zero for ever), clock,
    // the target for Stop and the completion.
    Platform::CTweenHandle Configure(Platform::CTweenHandle tween, std::optional<Platform::EEase> ease,
                                     int repeatCount, bool pingPong);

private:
    Platform::CTweenHandle m_tween;
};
}  // namespace VelmoEngine
