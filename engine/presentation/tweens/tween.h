#pragma once

#include <functional>
#include <memory>

namespace Platform
{
class CObject;
}

namespace VelmoEngine
{
class CTweener;

// A designer-made interface animation played by a CTweener on its object. A tweener plays its own
// copy of each preset (Clone), so one preset asset serves many objects.
class CTween
{
public:
    virtual ~CTween() = default;

    virtual std::unique_ptr<CTween> Clone() const = 0;

    virtual void Init(CTweener& pTweener) { tweener = &pTweener; }
    virtual void Tween(std::function<void()> pOnComplete) = 0;
    virtual void SetPause(bool status) = 0;
    virtual void Complete() = 0;
    // Ends it without its callback and puts the object back as it was when it started.
    virtual void Stop() = 0;
    // Puts back the value remembered at the start.
    virtual void Reset() = 0;

    // From Tween until it completes, stops or pauses.
    bool IsTweening() const { return isTweening; }
    // Paused halfway, still holding its animation.
    virtual bool IsPaused() const = 0;
    // The owning tweener's object; null before Init.
    Platform::CObject* Target() const;

protected:
    CTweener* tweener = nullptr;
    std::function<void()> onComplete;
    bool isTweening = false;
};
}  // namespace VelmoEngine
