#pragma once

#include "game/interface/menu_id.h"
#include "game/interface/menu_pexora.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
class CArena;
class CMenuEarnExtraUnitsAdButton;
class CMenuEarnExtraUnitsCrystalsButton;
class CPlayerDataAd;
class CPlayerDataManager;
class CUiUnit;

// The extra-units offer: the bought basic ant and its next two kinds, for a rewarded ad or crystals.
// Opened by the buy bar in place of a purchase; closing it declines, and the buy bar then buys.
class CMenuEarnExtraUnits : public CMenuPexora
{
public:
    enum class EOfferTaken
    {
        No = 0,
        ViaFreeOffer = 1,
        ViaAd = 2,
        ViaCrystals = 3,
    };
    static constexpr const char* kNotEnoughCrystalsKey = "Generic.NotEnoughCrystals";

    // Designer data, bound from the layout.
    CUiUnit* unit1 = nullptr;
    CUiUnit* unit2 = nullptr;
    CMenuEarnExtraUnitsAdButton* adButton = nullptr;
    CMenuEarnExtraUnitsCrystalsButton* crystalsButton = nullptr;

    int GetMenuId() const override { return ToInt(EMenuId::EarnExtraUnits); }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;
    // The bought kind; the cards show the next two ranks of its type.
    void SetMenu(EUnit unit);

    // Room for the bought ant and the extra ones among the player's units; the tooltip tells when not.
    bool HasSpaceForExtraUnits() const;
    // The bought ant and the extra ones on free player cells, the rest into the inventory; then closes.
    void SpawnUnits(EOfferTaken how);

    EOfferTaken OfferTaken() const { return offerTaken; }
    EUnit ActiveUnit() const { return activeUnit; }
    CPlayerDataAd* AdData() const { return adData; }
    CPlayerDataManager* PlayerData() const;
    int CrystalsPrice() const;
    int ExtraUnits() const;

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;

private:
    CArena* ActiveArena() const;

    EUnit activeUnit = EUnit::None;
    EOfferTaken offerTaken = EOfferTaken::No;
    CPlayerDataAd* adData = nullptr;
};
}  // namespace Pexora
