#pragma once

#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/buttons/ad_claim_look.h"
#include "game/interface/rewarded_ad_request.h"
#include "platform/object/component.h"

namespace Pexora
{
class COnClickActionButton;
class CMenuAntForFree;
class CPlayerDataAd;

// Rolls the ant for a rewarded ad, or at once while the source's free claim is still open.
class CMenuAntForFreeClaimButton : public Platform::CComponent
{
public:
    // Designer data, bound from the layout.
    CAdClaimLook look;
    VelmoEngine::CUiText text;
    COnClickActionButton* button = nullptr;

    void Init(CMenuAntForFree& menu);
    void Repaint();
    void OnClick();
    bool IsProcessing() const { return adRequest.IsProcessing(); }

private:
    bool IsFreeClaimTaken() const;

    CMenuAntForFree* parentMenu = nullptr;
    CPlayerDataAd* adData = nullptr;
    CRewardedAdRequest adRequest;
};
}  // namespace Pexora
