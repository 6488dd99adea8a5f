#pragma once

#include <functional>

#include "game/model/config_field_enums.h"
#include "platform/object/component.h"

namespace Pexora
{
// The full-screen overlay with the transition and background curtains and the input blocker. Until the
// curtains are drawn, a curtain covers the screen at once.
class CGameScreen : public Platform::CComponent
{
public:
    void Init() {}
    // Calls then once the curtain covers the screen.
    void ShowTransition(std::function<void()> then)
    {
        covered = true;
        if (then)
            then();
    }
    void HideTransition() { covered = false; }
    bool IsCovered() const { return covered; }

    // Slides in the background tinted by the result and calls onComplete once it has arrived; nothing,
    // and no call, while it is already shown.
    void ShowBackground(EBattleResult result, std::function<void()> onComplete)
    {
        if (backgroundShown)
            return;
        backgroundShown = true;
        backgroundResult = result;
        if (onComplete)
            onComplete();
    }
    // Only while the background is shown.
    void HideBackground(std::function<void()> onComplete)
    {
        if (!backgroundShown)
            return;
        backgroundShown = false;
        if (onComplete)
            onComplete();
    }
    bool IsBackgroundShown() const { return backgroundShown; }
    EBattleResult BackgroundResult() const { return backgroundResult; }

    // Keeps taps away from the interface, as while a unit is dragged.
    void BlockUiInput(bool state) { uiInputBlocked = state; }
    bool IsUiInputBlocked() const { return uiInputBlocked; }

private:
    bool covered = false;
    bool backgroundShown = false;
    EBattleResult backgroundResult = EBattleResult::None;
    bool uiInputBlocked = false;
};
}  // namespace Pexora
