/*
 * Takes the extra-units offer through the free claim or a rewarded ad. Init links the menu and the
 * click action, Repaint picks the look, and OnClick uses the same IsFreeClaimTaken test, so look
 * and behaviour agree.
 */
#include "game/interface/earn_extra/menu_earn_extra_units_ad_button.h"

#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/earn_extra/menu_earn_extra_units.h"
#include "game/model/player_data/player_data_ad.h"

namespace Pexora
{
void CMenuEarnExtraUnitsAdButton::Init(CMenuEarnExtraUnits& menu)
{
    parentMenu = &menu;
    look.Init();
    text.Init();
    if (button != nullptr)
        button->AddAction([this] { OnClick(); });
}

bool CMenuEarnExtraUnitsAdButton::IsFreeClaimTaken() const
{
    // Without a menu or ad data the claim counts as taken, which leads to the ad and not to a free
    // grant.
    return parentMenu == nullptr || parentMenu->AdData() == nullptr ||
           parentMenu->AdData()->IsFreeRewardTaken();
}

void CMenuEarnExtraUnitsAdButton::Repaint()
{
    look.Repaint(IsFreeClaimTaken());
}

void CMenuEarnExtraUnitsAdButton::OnClick()
{
    if (parentMenu == nullptr)
        return;
    parentMenu->PlaySound(EAudio::Click);
    // A click during a running ad request must not start another, and no ad is played when the
    // units would not fit.
    if (adRequest.IsProcessing() || !parentMenu->HasSpaceForExtraUnits())
        return;
    if (!IsFreeClaimTaken())
    {
        parentMenu->SpawnUnits(CMenuEarnExtraUnits::EOfferTaken::ViaFreeOffer);
        return;
    }
    adRequest.TryPlay(*parentMenu, EAdSourceRewarded::EarnExtraUnits,
                      [this] { parentMenu->SpawnUnits(CMenuEarnExtraUnits::EOfferTaken::ViaAd); });
}
}  // namespace Pexora
