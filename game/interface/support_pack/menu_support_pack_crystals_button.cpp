/*
 * Sells the pack for crystals: a click tests for room, takes the price and then has the menu give
 * the rewards. The label and the charge both read the price from the menu's config, so they agree
 * as long as SetPrice runs after a config change. Init must come before the rest, since it stores
 * the menu.
 */
#include "game/interface/support_pack/menu_support_pack_crystals_button.h"

#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/support_pack/menu_support_pack.h"
#include "game/model/config/config_offers.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/ui/clickable.h"

namespace Pexora
{
void CMenuSupportPackCrystalsButton::Init(CMenuSupportPack& menu)
{
    parentMenu = &menu;
    price.Init();
    if (button != nullptr)
        button->AddAction([this] { OnClick(); });
}

void CMenuSupportPackCrystalsButton::SetPrice()
{
    if (parentMenu != nullptr && parentMenu->Config() != nullptr)
        price.SetValue(parentMenu->Config()->CrystalsPrice());
}

void CMenuSupportPackCrystalsButton::SetInteractable(bool state)
{
    if (button != nullptr && button->Button() != nullptr)
        button->Button()->SetInteractable(state);
}

void CMenuSupportPackCrystalsButton::OnClick()
{
    if (parentMenu == nullptr || parentMenu->Config() == nullptr || parentMenu->PlayerData() == nullptr)
        return;
    parentMenu->PlaySound(EAudio::Click);
    // Checked before the crystals go, so a full board and inventory cost nothing.
    if (parentMenu->RewardGiven() || !parentMenu->HasSpaceForUnit())
        return;
    // The call both tests and takes the price, so the rewards follow only a successful payment; a
    // refused one ends in the tooltip.
    if (parentMenu->PlayerData()->Currency().TrySpendCurrency(ECurrency::HardCurrency,
                                                              parentMenu->Config()->CrystalsPrice()))
        parentMenu->AddRewards(false);
    else
        parentMenu->ShowTooltip(CMenuSupportPack::kNotEnoughCrystalsKey);
}
}  // namespace Pexora
