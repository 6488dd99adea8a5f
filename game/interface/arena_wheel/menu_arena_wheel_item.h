#pragma once

#include <functional>
#include <string>

#include "engine/presentation/widgets/ui_text.h"
#include "platform/object/component.h"

namespace Platform
{
class CCanvasGroup;
class CObject;
}  // namespace Platform

namespace VelmoEngine
{
class CTweener;
}

namespace Pexora
{
// One segment of the reward wheel: its multiplier label, a highlight while the arrow is on it and a
// badge on the highest multiplier.
class CMenuArenaWheelItem : public Platform::CComponent
{
public:
    static constexpr float kFadeSeconds = 0.2f;

    // Designer data, bound from the layout.
    Platform::CCanvasGroup* activeCanvas = nullptr;
    Platform::CObject* highestCanvas = nullptr;
    VelmoEngine::CUiText label;
    VelmoEngine::CTweener* pulseTween = nullptr;

    void Init();
    int Multiplier() const { return multiplier; }
    // Relabels ("3x") only when the multiplier changes.
    void SetMultiplier(int value);
    void SetHighest(bool state);
    bool IsHighest() const;
    // Fades the highlight in or out; a fade still running is replaced.
    void SetActive(bool state);
    bool IsHighlighted() const { return highlighted; }
    // Plays the pulse and calls back when it has ended (at once without a pulse).
    void Pulse(std::function<void()> onComplete);
    // Hidden highlight and badge, no fade running.
    void Release();

protected:
    void Tick() override;

private:
    void ShowHighlight(float alpha);

    int multiplier = 0;
    bool highlighted = false;
    bool fading = false;
    float fadeTarget = 0.0f;
    std::string text;  // reused for the label
};
}  // namespace Pexora
