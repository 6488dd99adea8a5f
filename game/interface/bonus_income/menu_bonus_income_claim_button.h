#pragma once

#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/buttons/ad_claim_look.h"
#include "platform/object/component.h"

namespace Pexora
{
class COnClickActionButton;
class CMenuBonusIncome;

// Claims the bonus income; an ad plays first once the source's free claim is taken.
class CMenuBonusIncomeClaimButton : public Platform::CComponent
{
public:
    // Designer data, bound from the layout.
    CAdClaimLook look;
    VelmoEngine::CUiText text;
    COnClickActionButton* button = nullptr;

    void Init(CMenuBonusIncome& menu);
    void Repaint(bool adLook) { look.Repaint(adLook); }

private:
    void OnClick();

    CMenuBonusIncome* parentMenu = nullptr;
};
}  // namespace Pexora
