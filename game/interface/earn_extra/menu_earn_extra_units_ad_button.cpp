#include "game/interface/earn_extra/menu_earn_extra_units_ad_button.h"

#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/earn_extra/menu_earn_extra_units.h"
#include "game/model/player_data/player_data_ad.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuEarnExtraUnitsAdButton::Init(CMenuEarnExtraUnits& menu)
{
    parentMenu = &menu;
    icon.Init(nullptr);
    text.Init();
    if (button != nullptr)
        button->AddAction([this] { OnClick(); });
    if (textRect != nullptr)
    {
        defaultTextAnchoredPosition = textRect->AnchoredPosition();
        defaultTextSizeDelta = textRect->SizeDelta();
    }
}

bool CMenuEarnExtraUnitsAdButton::IsFreeClaimTaken() const
{
    return parentMenu == nullptr || parentMenu->AdData() == nullptr ||
           parentMenu->AdData()->IsFreeRewardTaken();
}

void CMenuEarnExtraUnitsAdButton::Repaint()
{
    const bool adLook = IsFreeClaimTaken();
    if (textRect != nullptr)
    {
        textRect->SetAnchoredPosition(adLook ? defaultTextAnchoredPosition : glm::vec2(0.0f));
        textRect->SetSizeDelta(adLook ? defaultTextSizeDelta : glm::vec2(0.0f));
    }
    icon.SetActive(adLook);
}

void CMenuEarnExtraUnitsAdButton::OnClick()
{
    if (parentMenu == nullptr)
        return;
    parentMenu->PlaySound(EAudio::Click);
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
