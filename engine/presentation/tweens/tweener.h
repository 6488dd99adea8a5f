#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/presentation/menus/menu_part.h"
#include "engine/presentation/tweens/tween.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
// Plays tween presets on its object, each from a private copy. It starts its own preset whenever
// it becomes active and stops it when deactivated; as a part of a menu it pauses the preset while
// the menu is closed and resumes it when the menu opens again.
class CTweener : public Platform::CComponent, public IMenuPartOpenStart, public IMenuPartCloseEnd
{
public:
    // Designer settings.
    std::shared_ptr<const CTween> tween;
    bool autoActive = true;
    bool pauseTweenWhenMenuCloses = true;

    // Plays its own preset.
    void Tween(std::function<void()> onComplete = {});
    // Plays another preset on its own object, stopping the one playing first.
    void Tween(const std::shared_ptr<const CTween>& pTween, std::function<void()> onComplete);
    // The target is not used: presets always play on the tweener's own object.
    void Tween(Platform::CObject* target, const std::shared_ptr<const CTween>& pTween,
               std::function<void()> onComplete);
    // Stops the preset playing or paused, putting the object back as it was when it started.
    void Stop();
    void SetPause(bool state);
    bool IsTweening() const { return actualTween != nullptr && actualTween->IsTweening(); }
    Platform::CObject& Target() const { return Object(); }

    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

protected:
    void OnBegin() override;
    void OnActivate() override;
    void OnDeactivate() override { Stop(); }
    void OnTeardown() override { Stop(); }

private:
    void AutoPlay();

    struct SInstance
    {
        // Held so that no other preset can come to live at its address, which is the copy's key.
        std::shared_ptr<const CTween> Asset;
        std::unique_ptr<CTween> Copy;
    };

    std::unordered_map<const CTween*, SInstance> tweenInstanceDictionary;
    CTween* actualTween = nullptr;
};
}  // namespace VelmoEngine
