#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/interface/arena/menu_arena_button_unit_earn_extra.h"
#include "game/interface/menu_id.h"
#include "game/interface/menu_pexora.h"
#include "game/interface/rewarded_ad_request.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/currency.h"

namespace Platform
{
class CRectTransform;
}

namespace Pexora
{
class CArena;
class CMenuArenaButtonUnit;
class CMenuEarnExtraUnits;
class CPlayerDataManager;
class CResources;
class IMenuArenaComponent;
struct SCurrencyChangeData;

// The arena menu over the board: the buy bar with a button per basic ant and its price (coins, or a
// rewarded ad when the coins are short), the Fight button and the Home button. From the offer's level
// on a purchase may open the extra-units offer first.
class CMenuArena : public CMenuPexora
{
public:
    static constexpr const char* kNotEnoughSpaceKey = "Generic.NotEnoughSpace";
    static constexpr const char* kRequiredLevelKey = "Generic.RequiredLevel";
    static constexpr const char* kLevelKey = "Generic.Level";
    // The layout's rectangle over the board.
    static constexpr const char* kArenaViewNode = "ArenaView";

    int GetMenuId() const override { return ToInt(EMenuId::Arena); }
    // The arena is left through its own buttons, never by the back key.
    bool CanBeClosedByEscape() const override { return false; }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;
    // Called by the manager each time the menu opens.
    void InitData();

    void OnButtonUnitClick(EUnitType type);
    void OnButtonFightClick();
    // Closes the menu and goes back to the world map behind the curtain.
    void GoHome();
    void UpdatePrice();
    bool IsBuyForAd(EUnitType type) const;
    bool CanSpawnExtraUnits(EUnitType type) const;
    static EUnit GetUnit(EUnitType type)
    {
        return type == EUnitType::Melee ? EUnit::Melee_01 : EUnit::Range_01;
    }
    // The buy button of the type, for the tutorial's pointing hand; null when the layout has none.
    CMenuArenaButtonUnit* GetButton(EUnitType type) const;
    // For the tutorial's highlight: the buy button's, the Fight and Home buttons' rectangles and the
    // view over the board; null when the layout has none.
    Platform::CRectTransform* GetButtonTransform(EUnitType type) const;
    Platform::CRectTransform* GetButtonFightTransform() const;
    Platform::CRectTransform* GetButtonHomeTransform() const;
    Platform::CRectTransform* GetArenaView() const;
    // True while a rewarded ad for a unit runs.
    bool IsProcessing() const { return adRequest.IsProcessing(); }
    // The price a buy button shows, none before the first update.
    int Price(EUnitType type) const;
    const CMenuArenaButtonUnitEarnExtra& EarnExtraUnits() const { return earnExtraUnits; }

    // "Level 7", from the localisation table.
    static std::string LevelText(int level);
    CPlayerDataManager* PlayerData() const;
    const CResources* Resources() const;

protected:
    void MenuCloseEnd() override;
    void OnTeardown() override;

private:
    CArena* ActiveArena() const;
    void OnCurrencyChanged(SCurrency currency, SCurrencyChangeData change);
    void BuyUnit(EUnitType type);
    // The unit an ad paid for: on the board when a cell is still free, else into the inventory.
    void GrantAdUnit(EUnitType type);
    // On the board with the buy effect; false when no player cell is free or there is no arena.
    bool SpawnUnit(EUnitType type, bool ad);
    void CountPurchase(EUnitType type, bool ad) const;
    bool OpenExtraUnitsOffer(EUnitType type, EUnit unit);
    void OnOfferClosed(CMenuEarnExtraUnits& offer, EUnitType type);

    CMenuManager* menus = nullptr;
    CMenuArenaButtonUnitEarnExtra earnExtraUnits;
    std::vector<IMenuArenaComponent*> components;
    std::map<EUnitType, CMenuArenaButtonUnit*> buttons;
    std::map<EUnitType, int> prices;
    CRewardedAdRequest adRequest;
    bool listensToCurrency = false;
};
}  // namespace Pexora
