#pragma once

#include <functional>
#include <memory>

#include "engine/presentation/menus/menu_manager_base.h"
#include "game/battle/arena/arena_menus.h"
#include "game/battle/arena/arena_reward_wheel.h"
#include "game/interface/interface_analytics.h"
#include "game/interface/menu_id.h"
#include "game/interface/menu_manager_queue.h"
#include "game/model/input/escape_handler.h"

namespace Platform
{
class IScreenCapture;
class IShareSheet;
class IUrlOpener;
}  // namespace Platform

namespace Pexora
{
class CAudioController;
class CDailyChallengesManager;
class CEconomyController;
class CEscapeController;
class CGameScreen;
class CResources;
class CUiMarkerManager;
class IRewardedAds;
class CGameSystemManager;
class CInputController;
class CMenuArenaWheel;
class CMenuEarnExtraUnits;
class CMenuUnlockedUnit;
class IOfflineEarningsMenu;
class CResources;
class CUiSimpleTooltip;
class IRewardedAds;
class CPlayerDataManager;
class CResources;
class IRewardedAds;

// What the game's menus work with, handed over by the game controller.
struct SMenuManagerContext
{
    CPlayerDataManager* PlayerData = nullptr;
    CGameSystemManager* GameSystems = nullptr;
    CInputController* Input = nullptr;
    CAudioController* Audio = nullptr;
    // The manager becomes its back-key handler.
    CEscapeController* Escape = nullptr;
    // True while a curtain of the game screen moves; empty means never.
    std::function<bool()> IsScreenProcessing;
    const CResources* Resources = nullptr;
    const CEconomyController* Economy = nullptr;
    CDailyChallengesManager* Challenges = nullptr;
    CUiSimpleTooltip* Tooltip = nullptr;
    IRewardedAds* Ads = nullptr;
    SInterfaceAnalytics Analytics;
    // The remote ArenaWheelSpeed: hundredths of a turn per second.
    int ArenaWheelSpeed = 100;
    // The wheel paid out: the multiplier (1 for Close) and whether an ad was watched, for analytics.
    std::function<void(int multiplier, bool ad)> ArenaWheelPaid;
    CGameScreen* Screen = nullptr;
    CUiMarkerManager* Markers = nullptr;
    // Analytics of a daily challenge's claim (doubled: the claim after an ad); may be empty.
    std::function<void(EDailyChallenge challenge, bool doubled)> ReportChallengeClaim;
    // The store page (settings and rate-us) and the new location's share; none offers nothing.
    Platform::IUrlOpener* Urls = nullptr;
    Platform::IScreenCapture* ScreenCapture = nullptr;
    Platform::IShareSheet* ShareSheet = nullptr;
};

// The game's menu manager: the one place through which game code opens a game menu, one operation per
// menu with its guards and opening data. Direct menus go to the engine's action queue; popups wait in
// a priority queue and open one at a time. It also switches the main panel's tabs and takes the back key.
class CMenuManager final : public VelmoEngine::CMenuManagerBase, public IArenaMenus, public IEscapeHandler
{
public:
    static constexpr int32_t kRateUsOrder = 1;
    static constexpr int32_t kPopupOrder = 0;

    CMenuManager();
    ~CMenuManager() override;

    void Init(SMenuManagerContext context);
    void Init() override;
    const SMenuManagerContext& Context() const { return context; }
    CMenuManagerQueue& MenuQueue() { return *menuQueue; }

    void OpenArena() override;
    bool IsArenaOpen() const override { return IsMenuActive(ToInt(EMenuId::Arena)); }
    void OpenArenaWheel(const SCurrency& battleReward, EBattleResult result,
                        std::function<void()> onRewardClaim) override;
    IArenaRewardWheel* ArenaWheel() override;
    // While the popup is open or opening it only shows the newer kind.
    void OpenUnlockedUnit(EUnit unit) override;
    bool IsUnlockedUnitOpen() const override { return IsMenuActive(ToInt(EMenuId::UnlockedUnit)); }
    void CloseUnlockedUnit() override { CloseMenu(ToInt(EMenuId::UnlockedUnit)); }

    void OpenSettings() { OpenDirect(EMenuId::Settings); }
    // onOpened runs with the offer once it starts opening, after its SetMenu(unit).
    void OpenEarnExtraUnits(EUnit unit, std::function<void(CMenuEarnExtraUnits&)> onOpened = {});
    void OpenBonusIncome() { OpenDirect(EMenuId::BonusIncome); }
    void OpenAntForFree() { OpenDirect(EMenuId::AntForFree); }
    void OpenTreasureHunt() { OpenDirect(EMenuId::TreasureHunt); }

    // force: also while another menu or a curtain is moving (the world system's own start).
    void OpenWorld(bool force);
    void OpenUpgrade() { OpenMainPanelMenu(EMenuId::Upgrade, EMainPanelTab::Upgrades); }
    void OpenCollections() { OpenMainPanelMenu(EMenuId::Collection, EMainPanelTab::Collections); }
    void OpenDailyChallenges() { OpenMainPanelMenu(EMenuId::DailyChallenge, EMainPanelTab::DailyChallenges); }
    // From level 7, outside a battle and the reward wheel, after the tutorial; refusals show a tooltip.
    // From the arena it switches to the world map first.
    void OpenShopMenu();
    bool IsMenuShopValid() const;
    // Silent when the menu is open or queued already, or another menu is busy.
    void OpenMainPanelMenu(EMenuId menuId, EMainPanelTab tab);
    // Keeps only the main panel: queued, current and open menus of other ids are dropped or closed.
    void CloseAllButMainPanel();
    // An action of the engine's queue runs or waits, or a curtain moves.
    bool IsOtherMenuProcessing() const;

    bool OpenRateUsMenu();
    void OpenSupportPack() { AppendPopup(EMenuId::SupportPack, kPopupOrder); }
    void OpenDailyRewards() { AppendPopup(EMenuId::DailyRewards, kPopupOrder); }
    // Once a run, when the earnings are full and an ad is ready (the world map's entry).
    void TryOpenOfflineEarnings();
    void OpenOfflineEarnings();
    // The reveal shows that arena, whatever arena is in view when it opens.
    void OpenNewLocation(EArena arena);

    // The back key: true when the menus took it.
    bool ProcessEscape() override;

    void OnMenuClosed(VelmoEngine::CMenuBase& menu) override;
    void OnMenuOpenEnd(VelmoEngine::CMenuBase& menu) override;

private:
    void OpenDirect(EMenuId menuId, CompleteCallback onSuccess = {}, bool closeCurrent = false);
    void AppendPopup(EMenuId menuId, int32_t order, CompleteCallback onSuccess = {});
    void SelectMainPanelTab(EMainPanelTab tab);
    void OpenShopNow();

    SMenuManagerContext context;
    std::unique_ptr<CMenuManagerQueue> menuQueue;
    VelmoEngine::CMenuBase* mainPanel = nullptr;
    CMenuArenaWheel* arenaWheel = nullptr;
    CMenuUnlockedUnit* unlockedUnit = nullptr;
    IOfflineEarningsMenu* offlineEarnings = nullptr;
};
}  // namespace Pexora
