/*
 * Chooses on each click between the free claim, which rolls at once, and a rewarded ad, which
 * rolls from its callback. Both ways end in the menu's ShowFinalReward.
 */
#include "game/interface/ant_for_free/menu_ant_for_free_claim_button.h"

#include "game/interface/ant_for_free/menu_ant_for_free.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
void CMenuAntForFreeClaimButton::Init(CMenuAntForFree& menu)
{
    parentMenu = &menu;
    look.Init();
    text.Init();
    if (button != nullptr)
        button->AddAction([this] { OnClick(); });
    if (CPlayerDataManager* playerData = menu.PlayerData())
        adData = &playerData->Ads()[EAdSourceRewarded::AntForFree];
}

bool CMenuAntForFreeClaimButton::IsFreeClaimTaken() const
{
    // Missing ad data counts as a claim already taken. The click then takes the ad path, and
    // OnClick touches adData only when it is set.
    return adData == nullptr || adData->IsFreeRewardTaken();
}

void CMenuAntForFreeClaimButton::Repaint()
{
    look.Repaint(IsFreeClaimTaken());
}

void CMenuAntForFreeClaimButton::OnClick()
{
    // A rolled ant is on its way; the menu closes by itself.
    if (adRequest.IsProcessing() || parentMenu == nullptr || parentMenu->FinalRewardShown())
        return;
    parentMenu->PlaySound(EAudio::Click);
    if (!IsFreeClaimTaken())
    {
        adData->SetRewardIsTaken();
        parentMenu->ShowFinalReward();
        return;
    }
    adRequest.TryPlay(*parentMenu, EAdSourceRewarded::AntForFree, [this] { parentMenu->ShowFinalReward(); });
}
}  // namespace Pexora
