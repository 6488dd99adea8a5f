/*
 * Passes clicks on to the menu: Init hooks OnClick to the action button, and OnClick plays the
 * sound and leaves the choice between free claim and ad to ClaimReward.
 */
#include "game/interface/bonus_income/menu_bonus_income_claim_button.h"

#include "game/interface/bonus_income/menu_bonus_income.h"
#include "game/interface/buttons/on_click_action_button.h"

namespace Pexora
{
void CMenuBonusIncomeClaimButton::Init(CMenuBonusIncome& menu)
{
    parentMenu = &menu;
    look.Init();
    text.Init();
    if (button != nullptr)
        button->AddAction([this] { OnClick(); });
}

void CMenuBonusIncomeClaimButton::OnClick()
{
    if (parentMenu == nullptr)
        return;
    parentMenu->PlaySound(EAudio::Click);
    parentMenu->ClaimReward();
}
}  // namespace Pexora
