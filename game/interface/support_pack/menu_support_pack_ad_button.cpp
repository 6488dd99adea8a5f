/*
 * Drives the rewarded-ad way to the pack: a click asks for an ad, and once the count is full the
 * menu's AddRewards is called. The count is kept in the player's ad data, not in the button, and
 * starts over at each menu opening. Init has to run first, because it supplies the menu and the ad
 * data.
 */
#include "game/interface/support_pack/menu_support_pack_ad_button.h"

#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/support_pack/menu_support_pack.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/time.h"
#include "platform/core/format.h"
#include "platform/ui/clickable.h"

namespace Pexora
{
void CMenuSupportPackAdButton::Init(CMenuSupportPack& menu)
{
    parentMenu = &menu;
    icon.Init(nullptr);
    text.Init();
    if (button != nullptr)
        button->AddAction([this] { OnClick(); });
    if (CPlayerDataManager* playerData = menu.PlayerData())
        adData = &playerData->Ads()[EAdSourceRewarded::SupportPack];
}

void CMenuSupportPackAdButton::OnMenuOpenStart()
{
    if (adData != nullptr)
        adData->ResetWatchedCount();
    adRequest.Reset();
}

bool CMenuSupportPackAdButton::AllAdsWatched() const
{
    return adData != nullptr && adData->AdsWatchedCount() >= AdsToWatch;
}

void CMenuSupportPackAdButton::SetText()
{
    text.SetText(Platform::Format("{0}/{1}", adData != nullptr ? adData->AdsWatchedCount() : 0, AdsToWatch));
}

void CMenuSupportPackAdButton::SetInteractable(bool state)
{
    if (button != nullptr && button->Button() != nullptr)
        button->Button()->SetInteractable(state);
}

void CMenuSupportPackAdButton::OnClick()
{
    if (adRequest.IsProcessing() || parentMenu == nullptr || adData == nullptr)
        return;
    parentMenu->PlaySound(EAudio::Click);
    // Ads watched for a pack that found no room are not asked for again.
    if (AllAdsWatched())
    {
        parentMenu->AddRewards(true);
        return;
    }
    // Tested before the ad, so nobody watches one for an ant that has no room.
    if (!parentMenu->HasSpaceForUnit())
        return;
    adRequest.TryPlay(*parentMenu, EAdSourceRewarded::SupportPack,
                      [this]
                      {
                          // At a count of 1 the reward is held back and only the label changes, to
                          // 1/2; at 2 AllAdsWatched holds and the pack is given.
                          adData->SetAdWatched(CTime::GetDay());
                          if (AllAdsWatched())
                              parentMenu->AddRewards(true);
                          SetText();
                      });
}
}  // namespace Pexora
