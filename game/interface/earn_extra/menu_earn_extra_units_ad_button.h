#pragma once

#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/buttons/ad_claim_look.h"
#include "game/interface/rewarded_ad_request.h"
#include "platform/object/component.h"

namespace Pexora
{
class COnClickActionButton;
class CMenuEarnExtraUnits;

// Takes the offer for a rewarded ad, or at once while the source's free claim is still open.
class CMenuEarnExtraUnitsAdButton : public Platform::CComponent
{
public:
    // Designer data, bound from the layout.
    CAdClaimLook look;
    VelmoEngine::CUiText text;
    COnClickActionButton* button = nullptr;

    void Init(CMenuEarnExtraUnits& menu);
    // The label where the ad icon leaves room for it, and the icon, by the free claim.
    void Repaint();
    bool IsProcessing() const { return adRequest.IsProcessing(); }

private:
    void OnClick();
    bool IsFreeClaimTaken() const;

    CMenuEarnExtraUnits* parentMenu = nullptr;
    CRewardedAdRequest adRequest;
};
}  // namespace Pexora
