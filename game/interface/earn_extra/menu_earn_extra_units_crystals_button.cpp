/*
 * Sells the extra-units offer for hard currency. SetPrice shows the menu's current price, and
 * OnClick asks for that price again when it spends, then lets the menu spawn the units.
 */
#include "game/interface/earn_extra/menu_earn_extra_units_crystals_button.h"

#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/earn_extra/menu_earn_extra_units.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
void CMenuEarnExtraUnitsCrystalsButton::Init(CMenuEarnExtraUnits& menu)
{
    parentMenu = &menu;
    price.Init();
    if (button != nullptr)
        button->AddAction([this] { OnClick(); });
}

void CMenuEarnExtraUnitsCrystalsButton::SetPrice()
{
    if (parentMenu != nullptr)
        price.SetValue(parentMenu->CrystalsPrice());
}

void CMenuEarnExtraUnitsCrystalsButton::OnClick()
{
    if (parentMenu == nullptr)
        return;
    parentMenu->PlaySound(EAudio::Click);
    CPlayerDataManager* playerData = parentMenu->PlayerData();
    // Room is checked before paying, so that a player without space keeps the crystals.
    if (playerData == nullptr || !parentMenu->HasSpaceForExtraUnits())
        return;
    // The units are spawned only after the payment succeeded; a failed one leaves the menu open
    // with a tooltip.
    if (playerData->Currency().TrySpendCurrency(ECurrency::HardCurrency, parentMenu->CrystalsPrice()))
        parentMenu->SpawnUnits(CMenuEarnExtraUnits::EOfferTaken::ViaCrystals);
    else
        parentMenu->ShowTooltip(CMenuEarnExtraUnits::kNotEnoughCrystalsKey);
}
}  // namespace Pexora
