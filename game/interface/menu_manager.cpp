/*
 * Opens the game's menus, each with its own guards and opening data. Direct menus go through
 * OpenDirect to the engine's queue, while popups wait in menuQueue, which is prodded whenever a
 * menu finishes opening or closing. Opening data is passed in callbacks that cast the opened menu
 * to the type they need and do nothing if it is another. Switching between main panel menus first
 * clears everything but the panel, then selects the tab, then queues the new menu. Init must run
 * before a popup is appended, since it creates that queue.
 */
#include "game/interface/menu_manager.h"

#include "engine/presentation/menus/menu_base.h"
#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/arena/arena_unit_spawn.h"
#include "game/interface/arena_wheel/menu_arena_wheel.h"
#include "game/interface/earn_extra/menu_earn_extra_units.h"
#include "game/interface/main_panel_tabs.h"
#include "game/interface/menu_arena.h"
#include "game/interface/menu_init_data.h"
#include "game/interface/new_location_menu.h"
#include "game/interface/offline_earnings_menu.h"
#include "game/interface/ui_simple_tooltip.h"
#include "game/interface/unlocked_unit/menu_unlocked_unit.h"
#include "game/model/input/escape_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/game_system_manager.h"

namespace Pexora
{
CMenuManager::CMenuManager() = default;
CMenuManager::~CMenuManager() = default;

void CMenuManager::Init(SMenuManagerContext pContext)
{
    // Stored before Init() runs, because that reads context.Escape to register the back-key
    // handler.
    context = std::move(pContext);
    Init();
}

void CMenuManager::Init()
{
    CMenuManagerBase::Init();
    // Created only after the base Init, so the menu hooks below test the pointer before using it.
    menuQueue = std::make_unique<CMenuManagerQueue>(*this);
    // Looked up once and kept as plain pointers. Each may be null when no menu of that type is
    // registered, and the uses below allow for it.
    arenaWheel = GetMenu<CMenuArenaWheel>(ToInt(EMenuId::ArenaWheel));
    unlockedUnit = GetMenu<CMenuUnlockedUnit>(ToInt(EMenuId::UnlockedUnit));
    mainPanel = GetMenu<VelmoEngine::CMenuBase>(ToInt(EMenuId::MainPanel));
    offlineEarnings = GetMenu<IOfflineEarningsMenu>(ToInt(EMenuId::OfflineEarnings));
    if (context.Escape != nullptr)
        context.Escape->SetActiveEscapeHandler(this);
}

void CMenuManager::OpenDirect(EMenuId menuId, CompleteCallback onSuccess, bool closeCurrent)
{
    OpenMenu(ToInt(menuId), std::move(onSuccess), {}, closeCurrent, std::nullopt);
}

void CMenuManager::AppendPopup(EMenuId menuId, int32_t order, CompleteCallback onSuccess)
{
    // The callback travels with the entry and belongs to this popup alone, so its captures must
    // stay valid while it waits.
    menuQueue->Append({order, menuId, std::move(onSuccess)});
}

void CMenuManager::OpenArena()
{
    // The arena takes its data in the callback, as the menu opens, so units and prices are current
    // then. The final true asks to close the current menu.
    OpenDirect(
        EMenuId::Arena,
        [](VelmoEngine::CMenuBase* menu)
        {
            if (auto* arena = dynamic_cast<CMenuArena*>(menu))
                arena->InitData();
        },
        true);
}

void CMenuManager::OpenEarnExtraUnits(EUnit unit, std::function<void(CMenuEarnExtraUnits&)> onOpened)
{
    OpenDirect(EMenuId::EarnExtraUnits,
               [unit, onOpened = std::move(onOpened)](VelmoEngine::CMenuBase* menu)
               {
                   auto* offer = dynamic_cast<CMenuEarnExtraUnits*>(menu);
                   if (offer == nullptr)
                       return;
                   // The unit is set before onOpened, so the caller's code finds an offer that is
                   // already filled in.
                   offer->SetMenu(unit);
                   if (onOpened)
                       onOpened(*offer);
               });
}

void CMenuManager::OpenArenaWheel(const SCurrency& battleReward, EBattleResult result,
                                  std::function<void()> onRewardClaim)
{
    OpenDirect(
        EMenuId::ArenaWheel,
        [battleReward, result, onRewardClaim](VelmoEngine::CMenuBase* menu)
        {
            // Reward, result and callback are captured by value, because the opening may run after
            // the caller's arguments are gone.
            if (auto* wheel = dynamic_cast<CMenuArenaWheel*>(menu))
                wheel->InitData(battleReward, result, onRewardClaim);
        },
        true);
}

IArenaRewardWheel* CMenuManager::ArenaWheel()
{
    return arenaWheel;
}

void CMenuManager::OpenUnlockedUnit(EUnit unit)
{
    // A popup already on screen is given the new unit in place, instead of a second opening being
    // queued behind it.
    if (unlockedUnit != nullptr && unlockedUnit->IsActive())
    {
        unlockedUnit->InitData(unit);
        return;
    }
    OpenDirect(EMenuId::UnlockedUnit,
               [unit](VelmoEngine::CMenuBase* menu)
               {
                   if (auto* popup = dynamic_cast<CMenuUnlockedUnit*>(menu))
                       popup->InitData(unit);
               });
}

void CMenuManager::OpenWorld(bool force)
{
    if (IsMenuActiveOrInQueue(ToInt(EMenuId::World)))
        return;
    // force lifts only this test. A world menu that is active or queued still ends the call above,
    // even when forced.
    if (!force && IsOtherMenuProcessing())
        return;
    // Has to come before OpenDirect: it drops queued actions, and would drop the world's own
    // opening too.
    CloseAllButMainPanel();
    SelectMainPanelTab(EMainPanelTab::World);
    OpenDirect(EMenuId::World,
               [](VelmoEngine::CMenuBase* menu)
               {
                   if (auto* world = dynamic_cast<IMenuInitData*>(menu))
                       world->InitData();
               });
}

void CMenuManager::OpenMainPanelMenu(EMenuId menuId, EMainPanelTab tab)
{
    // Unlike OpenWorld there is no way to force this, and the menu gets no opening data.
    if (IsMenuActiveOrInQueue(ToInt(menuId)) || IsOtherMenuProcessing())
        return;
    CloseAllButMainPanel();
    SelectMainPanelTab(tab);
    OpenDirect(menuId);
}

void CMenuManager::SelectMainPanelTab(EMainPanelTab tab)
{
    // The cast yields null both for a missing panel and for one without tabs, and the selection is
    // then skipped.
    if (auto* tabs = dynamic_cast<IMainPanelTabs*>(mainPanel))
        tabs->SetButtonSelected(ToInt(tab));
}

void CMenuManager::CloseAllButMainPanel()
{
    constexpr int kMainPanel = ToInt(EMenuId::MainPanel);
    // Walks from the back, because a removal shifts the entries after it. With World, MainPanel
    // and Shop queued, index 2 goes, index 1 stays and index 0 goes. The test before the decrement
    // also ends the loop correctly for the unsigned index and for an empty queue.
    for (size_t i = QueuedActions().size(); i-- > 0;)
        if (QueuedActions()[i]->MenuId != kMainPanel)
            RemoveQueuedActionAt(i);
    if (const VelmoEngine::CMenuActionBase* current = CurrentProcessingMenu(); current != nullptr)
        if (const int id = current->MenuId; id != kMainPanel)
            CloseMenu(id);
    // A copy: menus without strategies leave the list while it is walked.
    const std::vector<VelmoEngine::CMenuBase*> opened = OpenedMenus();
    // Closes from the end of the list backwards, passing over the main panel.
    for (auto it = opened.rbegin(); it != opened.rend(); ++it)
        if ((*it)->GetMenuId() != kMainPanel)
            CloseMenu((*it)->GetMenuId());
}

bool CMenuManager::IsOtherMenuProcessing() const
{
    return CurrentProcessingMenu() != nullptr || !QueuedActions().empty() ||
           (context.IsScreenProcessing && context.IsScreenProcessing());
}

void CMenuManager::OpenShopMenu()
{
    constexpr int kShopLevel = 7;
    // Repeated taps end here without a message; the level and availability refusals below do show
    // a tooltip.
    if (IsMenuActiveOrInQueue(ToInt(EMenuId::Shop)) || IsOtherMenuProcessing())
        return;
    // Level 6 is refused and level 7 passes. Without player data the level is not tested.
    if (context.PlayerData != nullptr && context.PlayerData->Progress().Level() < kShopLevel)
    {
        if (context.Tooltip != nullptr)
            context.Tooltip->ShowLocalized("Generic.RequiredLevel", {std::to_string(kShopLevel)});
        return;
    }
    if (!IsMenuShopValid())
    {
        if (context.Tooltip != nullptr)
            context.Tooltip->ShowLocalized("Menu.Shop.NotAvailable");
        return;
    }
    if (context.GameSystems == nullptr || context.GameSystems->ActiveSystem() == EGameSystemType::World)
    {
        OpenShopNow();
        return;
    }
    // The shop opens only from the load's callback, so it is the world map it appears over.
    // OpenShopNow does not repeat the tests made above.
    context.GameSystems->LoadGameSystem(EGameSystemType::World, true, [this] { OpenShopNow(); });
}

void CMenuManager::OpenShopNow()
{
    CloseAllButMainPanel();
    SelectMainPanelTab(EMainPanelTab::Shop);
    OpenDirect(EMenuId::Shop);
}

bool CMenuManager::IsMenuShopValid() const
{
    // No active arena means no battle to protect, so the check passes outside the arena.
    if (const CArena* arena = FindActiveArena(context.GameSystems);
        arena != nullptr && arena->LevelController().IsBattleActive())
        return false;
    if (IsMenuActiveOrInQueue(ToInt(EMenuId::ArenaWheel)))
        return false;
    // The tutorial state must be past OpenDailyChallenge; being at that very step still refuses.
    // Without player data the shop counts as valid.
    return context.PlayerData == nullptr ||
           ToInt(context.PlayerData->Progress().TutorialState()) > ToInt(ETutorialState::OpenDailyChallenge);
}

void CMenuManager::TryOpenOfflineEarnings()
{
    // The null test must stay first, as the others call through the pointer. A nonzero open time
    // means the menu is not offered again from here.
    if (offlineEarnings == nullptr || offlineEarnings->OpenTime() != 0 ||
        offlineEarnings->GetOfflineEarningsState() != EOfflineEarningsState::Available)
        return;
    OpenOfflineEarnings();
}

void CMenuManager::OpenOfflineEarnings()
{
    AppendPopup(EMenuId::OfflineEarnings, kPopupOrder,
                [](VelmoEngine::CMenuBase* menu)
                {
                    // The earnings take their data when the popup opens, not when it is queued, so
                    // time spent waiting does not leave them stale.
                    if (auto* earnings = dynamic_cast<IMenuInitData*>(menu))
                        earnings->InitData();
                });
}

bool CMenuManager::OpenRateUsMenu()
{
    AppendPopup(EMenuId::RateUs, kRateUsOrder);
    // Tells the caller that the popup was queued, not that it is already on screen.
    return true;
}

void CMenuManager::OpenNewLocation(EArena arena)
{
    // The arena is captured by value, so a later change of arena does not alter which one is
    // revealed.
    AppendPopup(EMenuId::NewLocation, kPopupOrder,
                [arena](VelmoEngine::CMenuBase* menu)
                {
                    if (auto* reveal = dynamic_cast<INewLocationMenu*>(menu))
                        reveal->SetLocation(arena);
                });
}

bool CMenuManager::ProcessEscape()
{
    if (IsActive())
        TryEscapeCurrentMenu();
    // Reports whether the manager is active after the attempt, not whether a menu closed. A menu
    // that refuses the back key, as the arena does, can therefore still keep the key from going
    // further.
    return IsActive();
}

void CMenuManager::OnMenuClosed(VelmoEngine::CMenuBase& menu)
{
    // The base handles the close first, so the queue looks for its next popup with that
    // bookkeeping done.
    CMenuManagerBase::OnMenuClosed(menu);
    if (menuQueue)
        menuQueue->TryProcessNextMenu();
}

void CMenuManager::OnMenuOpenEnd(VelmoEngine::CMenuBase& menu)
{
    CMenuManagerBase::OnMenuOpenEnd(menu);
    // A popup refused because an opening was still queued must not wait for some later close.
    if (menuQueue)
        menuQueue->TryProcessNextMenu();
}
}  // namespace Pexora
