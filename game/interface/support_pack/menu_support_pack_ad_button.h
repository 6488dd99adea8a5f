#pragma once

#include "engine/presentation/menus/menu_part.h"
#include "engine/presentation/widgets/ui_image.h"
#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/rewarded_ad_request.h"
#include "platform/object/component.h"

namespace Pexora
{
class COnClickActionButton;
class CMenuSupportPack;
class CPlayerDataAd;

// Gives the pack after two rewarded ads watched within one opening of its menu.
class CMenuSupportPackAdButton : public Platform::CComponent, public VelmoEngine::IMenuPartOpenStart
{
public:
    static constexpr int AdsToWatch = 2;

    // Designer data, bound from the layout.
    VelmoEngine::CUiImage icon;
    VelmoEngine::CUiText text;
    COnClickActionButton* button = nullptr;

    void Init(CMenuSupportPack& menu);
    // "watched/2".
    void SetText();
    void SetInteractable(bool state);
    bool AllAdsWatched() const;
    bool IsProcessing() const { return adRequest.IsProcessing(); }
    // Each opening needs both ads again.
    void OnMenuOpenStart() override;

private:
    void OnClick();

    CMenuSupportPack* parentMenu = nullptr;
    CPlayerDataAd* adData = nullptr;
    CRewardedAdRequest adRequest;
};
}  // namespace Pexora
