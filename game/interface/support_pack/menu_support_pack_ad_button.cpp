#include "game/interface/support_pack/menu_support_pack_ad_button.h"

#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/menu_manager.h"
#include "game/interface/rewarded_ads.h"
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
    isProcessing = false;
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
    if (isProcessing || parentMenu == nullptr || adData == nullptr)
        return;
    parentMenu->PlaySound(EAudio::Click);
    // Ads watched for a pack that found no room are not asked for again.
    if (AllAdsWatched())
    {
        parentMenu->AddRewards(true);
        return;
    }
    const CMenuManager* menus = parentMenu->GameMenuManager();
    IRewardedAds* ads = menus != nullptr ? menus->Context().Ads : nullptr;
    if (ads == nullptr || !parentMenu->HasSpaceForUnit())
        return;
    isProcessing = true;
    ads->TryPlayAd(
        [this]
        {
            adData->SetAdWatched(CTime::GetDay());
            if (AllAdsWatched())
                parentMenu->AddRewards(true);
            SetText();
            isProcessing = false;
        },
        [this] { isProcessing = false; }, EAdSourceRewarded::SupportPack);
}
}  // namespace Pexora
