/*
 * Runs the arena menu's purchases and keeps its buy buttons priced. Init collects the layout's
 * components and buttons, and the price map that UpdatePrice fills decides what a click does: a
 * full board refuses it, too few coins lead to a rewarded ad, and otherwise the unit is bought,
 * perhaps after an extra-units offer. Coin purchases and ad grants both go through SpawnUnit, so a
 * unit is counted only once it has been placed or stored. Player data, economy and the active
 * arena are reached through the menu manager's context, so Init has to come first.
 */
#include "game/interface/menu_arena.h"

#include "engine/foundation/localisation/translation.h"
#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/arena/arena_unit_spawn.h"
#include "game/battle/board/arena_grid.h"
#include "game/interface/arena/menu_arena_button_fight.h"
#include "game/interface/arena/menu_arena_button_home.h"
#include "game/interface/arena/menu_arena_button_unit.h"
#include "game/interface/arena/menu_arena_button_unit_currency.h"
#include "game/interface/arena/menu_arena_component.h"
#include "game/interface/earn_extra/menu_earn_extra_units.h"
#include "game/interface/menu_manager.h"
#include "game/interface/ui_simple_tooltip.h"
#include "game/model/audio/audio_controller.h"
#include "game/model/config/resources.h"
#include "game/model/economy/daily_challenges_manager.h"
#include "game/model/economy/economy_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
VelmoEngine::CMenuBase* CMenuArena::Init(VelmoEngine::CMenuManagerBase* manager)
{
    // Set before anything else, because PlayerData, Resources and UpdatePrice read the context
    // through it. With a manager of another type it stays null, and the prices and the currency
    // listener are skipped.
    menus = dynamic_cast<CMenuManager*>(manager);
    earnExtraUnits.Init(Resources() != nullptr ? &Resources()->EarnExtraUnits() : nullptr);

    Object().GetComponentsInChildren<IMenuArenaComponent>(components, true);
    // The components get their Init while the button and price maps are still empty, so a call to
    // GetButton from there finds null and Price gives 0.
    for (IMenuArenaComponent* component : components)
        component->Init(*this);

    std::vector<CMenuArenaButtonUnit*> unitButtons;
    Object().GetComponentsInChildren<CMenuArenaButtonUnit>(unitButtons, true);
    // The map holds one button per type: if a layout has two of the same type, the later one
    // replaces the earlier, which then gets no unit or price from this menu.
    for (CMenuArenaButtonUnit* button : unitButtons)
        buttons[button->type] = button;
    UpdatePrice();

    if (CPlayerDataManager* playerData = PlayerData())
    {
        playerData->Currency().OnCurrencyChanged.AddListener({this, &CMenuArena::OnCurrencyChanged});
        listensToCurrency = true;
    }
    return CMenuPexora::Init(manager);
}

void CMenuArena::InitData()
{
    for (const auto& [type, button] : buttons)
        button->SetUnit(GetUnit(type));
    // Comes before the components' InitData so that they can read current prices and ad states
    // from this menu.
    UpdatePrice();
    for (IMenuArenaComponent* component : components)
        component->InitData();
}

void CMenuArena::MenuCloseEnd()
{
    for (IMenuArenaComponent* component : components)
        component->Release();
    CMenuPexora::MenuCloseEnd();
}

void CMenuArena::OnTeardown()
{
    CMenuPexora::OnTeardown();
    // The flag is set only after Init found the player data, which is why the pointer is used here
    // without a check. The manager's context must still hold that player data at teardown.
    if (listensToCurrency)
        PlayerData()->Currency().OnCurrencyChanged.RemoveListener({this, &CMenuArena::OnCurrencyChanged});
    listensToCurrency = false;
}

CPlayerDataManager* CMenuArena::PlayerData() const
{
    return menus != nullptr ? menus->Context().PlayerData : nullptr;
}

const CResources* CMenuArena::Resources() const
{
    return menus != nullptr ? menus->Context().Resources : nullptr;
}

std::string CMenuArena::LevelText(int level)
{
    // Without a translation the bare number is shown, so level 7 becomes "7".
    return VelmoEngine::CTranslation::Instance()->GetText(kLevelKey, level).value_or(std::to_string(level));
}

CArena* CMenuArena::ActiveArena() const
{
    return menus != nullptr ? FindActiveArena(menus->Context().GameSystems) : nullptr;
}

void CMenuArena::OnCurrencyChanged(SCurrency, SCurrencyChangeData)
{
    // Changes that arrive while the menu is inactive are skipped; InitData brings the prices up to
    // date at the next opening.
    if (IsActive())
        UpdatePrice();
}

void CMenuArena::UpdatePrice()
{
    const CPlayerDataManager* playerData = PlayerData();
    const CEconomyController* economy = menus != nullptr ? menus->Context().Economy : nullptr;
    // Leaves the earlier prices in place, or none at all, in which case OnButtonUnitClick ignores
    // the button.
    if (playerData == nullptr || economy == nullptr)
        return;
    for (const auto& [type, button] : buttons)
    {
        const SCurrency price = economy->ComputeUnitPrice(type);
        // Stored before the visual is looked at, so a button without a currency visual can still
        // be bought from.
        prices[type] = price.Value;
        if (button->currencyVisual == nullptr)
            continue;
        if (!playerData->Currency().HaveCurrency(price.Id, price.Value))
            button->currencyVisual->SetFree();
        else
            button->currencyVisual->SetPrice(price.Value);
    }
}

int CMenuArena::Price(EUnitType type) const
{
    const auto it = prices.find(type);
    return it != prices.end() ? it->second : 0;
}

bool CMenuArena::IsBuyForAd(EUnitType type) const
{
    const CPlayerDataManager* playerData = PlayerData();
    const auto it = prices.find(type);
    // A type without a stored price counts as not for an ad, so false does not prove that the
    // coins suffice.
    return playerData != nullptr && it != prices.end() &&
           !playerData->Currency().HaveCurrency(ECurrency::SoftCurrency, it->second);
}

bool CMenuArena::CanSpawnExtraUnits(EUnitType type) const
{
    const CPlayerDataManager* playerData = PlayerData();
    return playerData != nullptr && !IsBuyForAd(type) &&
           earnExtraUnits.CanSpawnExtraUnits(playerData->Progress().Level());
}

CMenuArenaButtonUnit* CMenuArena::GetButton(EUnitType type) const
{
    const auto it = buttons.find(type);
    return it != buttons.end() ? it->second : nullptr;
}

namespace
{
Platform::CRectTransform* RectOf(const Platform::CComponent* component)
{
    // Takes null so that the getters below can pass on a failed lookup directly.
    return component != nullptr ? component->Object().GetComponent<Platform::CRectTransform>() : nullptr;
}
}  // namespace

Platform::CRectTransform* CMenuArena::GetButtonTransform(EUnitType type) const
{
    return RectOf(GetButton(type));
}

Platform::CRectTransform* CMenuArena::GetButtonFightTransform() const
{
    return RectOf(Object().GetComponentInChildren<CMenuArenaButtonFight>(true));
}

Platform::CRectTransform* CMenuArena::GetButtonHomeTransform() const
{
    return RectOf(Object().GetComponentInChildren<CMenuArenaButtonHome>(true));
}

Platform::CRectTransform* CMenuArena::GetArenaView() const
{
    Platform::CObject* view = Object().FindChild(kArenaViewNode);
    return view != nullptr ? view->GetComponent<Platform::CRectTransform>() : nullptr;
}

void CMenuArena::OnButtonUnitClick(EUnitType type)
{
    CPlayerDataManager* playerData = PlayerData();
    // The last test also keeps the prices[type] lookups further down from inserting a price of 0
    // for an unknown type.
    if (adRequest.IsProcessing() || playerData == nullptr || !prices.contains(type))
        return;
    CArena* arena = ActiveArena();
    if (arena == nullptr)
        return;
    // Tested before the ad and the offer, so the player does not watch an ad for a unit that
    // already has no cell.
    if (arena->Grid().IsGridOccupied())
    {
        ShowTooltip(kNotEnoughSpaceKey);
        return;
    }
    if (!playerData->Currency().HaveCurrency(ECurrency::SoftCurrency, prices[type]))
    {
        // The unit is granted only in the callback, and the return keeps the click from reaching
        // the coin purchase as well.
        adRequest.TryPlay(*this, EAdSourceRewarded::BuyUnit,
                          [this, type]
                          {
                              GrantAdUnit(type);
                              UpdatePrice();
                          });
        return;
    }
    const EUnit unit = GetUnit(type);
    // True means the extra-units helper has taken over the click; the purchase is then settled in
    // OnOfferClosed. On false the ordinary purchase follows at once.
    if (earnExtraUnits.TrySpawnExtraUnits(unit, playerData->Progress().Level(),
                                          [this, type](EUnit offered)
                                          { return OpenExtraUnitsOffer(type, offered); }))
        return;
    BuyUnit(type);
}

bool CMenuArena::OpenExtraUnitsOffer(EUnitType type, EUnit unit)
{
    // Answering false here lets the click fall back to the ordinary purchase when no such menu is
    // registered.
    if (menus == nullptr || menus->GetMenu<CMenuEarnExtraUnits>(ToInt(EMenuId::EarnExtraUnits)) == nullptr)
        return false;
    // The close listener waits for an offer that really opened, so a refused opening cannot leave a
    // purchase behind for some later close.
    menus->OpenEarnExtraUnits(
        unit,
        [this, type](CMenuEarnExtraUnits& offer)
        {
            // Keyed by the address of earnExtraUnits, which serves purely as an identity, so that
            // OnOfferClosed can remove this listener without keeping the action itself.
            offer.OnMenuCloseEnd.AddListener(VelmoEngine::CAction<VelmoEngine::CMenuBase&>::Keyed(
                &earnExtraUnits,
                [this, &offer, type](VelmoEngine::CMenuBase&) { OnOfferClosed(offer, type); }));
        });
    return true;
}

void CMenuArena::OnOfferClosed(CMenuEarnExtraUnits& offer, EUnitType type)
{
    // The offer menu is reused between openings. Were the listener left on it, a later close would
    // run this purchase again with the old type.
    offer.OnMenuCloseEnd.RemoveListener(VelmoEngine::CAction<VelmoEngine::CMenuBase&>::Key(&earnExtraUnits));
    // A taken offer brought the bought ant along; a declined one leaves the ordinary purchase.
    if (offer.OfferTaken() == CMenuEarnExtraUnits::EOfferTaken::No)
        BuyUnit(type);
}

void CMenuArena::BuyUnit(EUnitType type)
{
    CPlayerDataManager* playerData = PlayerData();
    // One copy serves both the check and the payment. The type is known to be in the map, because
    // OnButtonUnitClick tested it and entries are never erased.
    const int price = prices[type];
    // Checked again: the offer may have closed after the coins or the board changed.
    if (!playerData->Currency().HaveCurrency(ECurrency::SoftCurrency, price) || !SpawnUnit(type, false))
        return;
    playerData->Progress().BuyUnit(type);
    playerData->Currency().SpendCurrency(ECurrency::SoftCurrency, price);
    // Prices are computed again after both the purchase and the payment are recorded, so the
    // buttons reflect the new state.
    UpdatePrice();
}

void CMenuArena::GrantAdUnit(EUnitType type)
{
    if (SpawnUnit(type, true))
        return;
    // The board filled up while the ad ran: the watched ad still pays, in the inventory rather than
    // off the board.
    CPlayerDataUnits& units = PlayerData()->Units();
    // Counted here because the failed SpawnUnit above did not count it. The unit goes in only if
    // there is room for one more; otherwise the player just sees the tooltip.
    if (units.CanAddUnit(1, false) && units.AddUnitIntoInventory(GetUnit(type)))
        CountPurchase(type, true);
    else
        ShowTooltip(kNotEnoughSpaceKey);
}

bool CMenuArena::SpawnUnit(EUnitType type, bool ad)
{
    CArena* arena = ActiveArena();
    // The arena is looked up afresh, since an ad or an offer may have run since the click.
    if (arena == nullptr || SpawnBoughtUnit(*arena, GetUnit(type)) == nullptr)
        return false;
    CountPurchase(type, ad);
    return true;
}

void CMenuArena::CountPurchase(EUnitType type, bool ad) const
{
    // Uses menus unchecked: callers get here only after reaching an arena or player data through
    // it. The challenge manager is optional, and ad purchases advance the challenge just as coin
    // purchases do.
    if (CDailyChallengesManager* challenges = menus->Context().Challenges)
        challenges->AddChallengeProgress(EDailyChallenge::BuyAnts, 1);
    SInterfaceAnalytics::Call(menus->Context().Analytics.BuyUnit, GetUnit(type), ad);
}

void CMenuArena::OnButtonFightClick()
{
    CArena* arena = ActiveArena();
    // The menu stays open when the battle does not start, so the player can go on buying.
    if (arena != nullptr && arena->LevelController().TryStartBattle())
        QueuCloseThisMenu();
}

void CMenuArena::GoHome()
{
    // The close is queued before the switch to the world system is requested.
    QueuCloseThisMenu();
    LoadGameSystem(EGameSystemType::World);
}
}  // namespace Pexora
