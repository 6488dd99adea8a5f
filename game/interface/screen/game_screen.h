#pragma once

#include <functional>
#include <vector>

#include "game/battle/arena/arena_screen.h"
#include "game/interface/screen/game_screen_services.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/systems/screen_transition.h"
#include "platform/object/component.h"

namespace Pexora
{
class CGameScreenBlock;
class CGameScreenTransition;
class CUiCurrency;

// The full-screen overlay above the game view: the transition curtain the game switches systems
// behind, the background curtain behind full-screen menus, the input blocker and the currency
// counters. A screen built without a curtain (no layout) completes that curtain's calls at once.
class CGameScreen : public Platform::CComponent, public IScreenTransition, public IArenaScreen
{
public:
    // Designer data, bound from the layout.
    CGameScreenTransition* transition = nullptr;
    CGameScreenTransition* background = nullptr;

    void Init(const SGameScreenServices& services = {});

    // Covers the screen, blocking the interface, and calls onComplete once covered.
    void ShowTransition(std::function<void()> onComplete) override;
    void HideTransition() override { HideTransition(nullptr); }
    // Lifts the curtain; once it has gone the interface takes taps again, then onComplete.
    void HideTransition(std::function<void()> onComplete);
    // The background tinted by the result. A background already there (or on its way) is not
    // restarted, but onComplete still runs once it has arrived, so a waiting menu always opens.
    void ShowBackground(EBattleResult result, std::function<void()> onComplete) override;
    // Likewise a background already gone (or leaving) still calls back once it is gone.
    void HideBackground(std::function<void()> onComplete) override;
    // The transition curtain's whole in-and-out cycle, loadingAction while it covers the screen.
    void ShowLoading(EBattleResult result, std::function<void()> loadingAction,
                     std::function<void()> onComplete);
    void BlockUiInput(bool state) override;

    // True while either curtain moves: the menu manager waits for a still screen.
    bool IsProcessing() const;
    bool IsCovered() const;
    bool IsBackgroundShown() const;
    EBattleResult BackgroundResult() const { return backgroundResult; }
    bool IsUiInputBlocked() const { return uiInputBlocked; }
    const std::vector<CUiCurrency*>& Currencies() const { return currencies; }

private:
    std::vector<CUiCurrency*> currencies;
    CGameScreenBlock* screenBlock = nullptr;
    EBattleResult backgroundResult = EBattleResult::None;
    bool uiInputBlocked = false;
};
}  // namespace Pexora
