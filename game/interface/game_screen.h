#pragma once

#include <functional>

#include "game/battle/arena/arena_screen.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/systems/screen_transition.h"
#include "platform/object/component.h"

namespace Pexora
{
// The full-screen overlay with the transition and background curtains and the input blocker. Until the
// curtains are drawn, a curtain covers the screen at once.
class CGameScreen : public Platform::CComponent, public IScreenTransition, public IArenaScreen
{
public:
    void Init() {}
    // Calls then once the curtain covers the screen.
    void ShowTransition(std::function<void()> then) override
    {
        covered = true;
        if (then)
            then();
    }
    void HideTransition() override { covered = false; }
    bool IsCovered() const { return covered; }

    // Slides in the background tinted by the result and calls onComplete once it has arrived; nothing,
    // and no call, while it is already shown.
    void ShowBackground(EBattleResult result, std::function<void()> onComplete) override
    {
        if (backgroundShown)
            return;
        backgroundShown = true;
        backgroundResult = result;
        if (onComplete)
            onComplete();
    }
    // Only while the background is shown.
    void HideBackground(std::function<void()> onComplete) override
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
    void BlockUiInput(bool state) override { uiInputBlocked = state; }
    bool IsUiInputBlocked() const { return uiInputBlocked; }

private:
    bool covered = false;
    bool backgroundShown = false;
    EBattleResult backgroundResult = EBattleResult::None;
    bool uiInputBlocked = false;
};
}  // namespace Pexora
