#pragma once

#include <memory>
#include <optional>
#include <string>

namespace VelmoEngine
{
class CMenuBase;

// A menu's opening and closing animation: a designer asset listed in the menu's strategies. Each
// menu animates with its own copy (Clone), which keeps its values from one transition to the next.
// The menu calls the start hook, then the update hook once per frame until IsOpened (or IsClosed)
// answers true, then the stop hook; the first test comes right after the start hook.
class CMenuStrategyBase
{
public:
    virtual ~CMenuStrategyBase() = default;

    virtual std::unique_ptr<CMenuStrategyBase> Clone() const = 0;

    virtual bool IsOpened() const = 0;
    virtual bool IsClosed() const = 0;
    // None or empty when the menu suits the strategy, else what is missing.
    virtual std::optional<std::string> IsValid(const CMenuBase& pMenu) const = 0;
    // Adds to the menu what the strategy needs and it lacks.
    virtual void Validate(CMenuBase& /*pMenu*/) const {}
    virtual void OnStartOpening(CMenuBase& /*pMenu*/) {}
    virtual void OnUpdateOpening(CMenuBase& /*pMenu*/) {}
    virtual void OnStopOpening(CMenuBase& /*pMenu*/) {}
    virtual void OnStartClosing(CMenuBase& /*pMenu*/) {}
    virtual void OnUpdateClosing(CMenuBase& /*pMenu*/) {}
    virtual void OnStopClosing(CMenuBase& /*pMenu*/) {}
    // Jumps to the opened look without animation.
    virtual void OpenRaw(CMenuBase& /*pMenu*/) {}

protected:
    // This frame's step on the scaled clock, or on the real one when unscaled. [Units: s]
    static float FrameDelta(const CMenuBase& pMenu, bool unscaled);
    // Time spent over the duration, clamped to [0, 1]; 1 for no duration.
    static float ProgressOf(float elapsedSeconds, float durationSeconds);
};
}  // namespace VelmoEngine
