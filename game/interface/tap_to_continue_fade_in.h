#pragma once

#include "game/interface/tap_to_continue_base.h"
#include "platform/tween/tween_handle.h"

namespace Platform
{
class CCanvasGroup;
}

namespace Pexora
{
class CMenuPexora;

// Fades the hint in after a pause at each opening and holds its menu's close-on-tap off until then.
class CTapToContinueFadeIn : public CTapToContinueBase
{
public:
    static constexpr float kFadeSeconds = 0.5f;

    // Designer settings.
    Platform::CCanvasGroup* canvasGroup = nullptr;  // the hint
    bool appendInterval = true;
    float intervalDuration = 2.0f;  // [Units: s, unscaled]

    void InitMenuPart() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

private:
    // Completing it leaves the hint shown and the menu no longer waiting.
    void CompleteSequence();

    Platform::CTweenHandle sequence;
    CMenuPexora* parentMenu = nullptr;
};
}  // namespace Pexora
