/*
 * Times the player's absence after a tap on the rate button and leaves the decision to pay to the
 * popup. The tap stores a time; when focus returns while the popup is active, the seconds since
 * then go to TryPayReward. The time is cleared only by a payment.
 */
#include "game/menus/rate_us/menu_rate_us_button.h"

#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/menu_manager.h"
#include "game/menus/rate_us/menu_rate_us.h"
#include "game/menus/store_page.h"
#include "game/model/systems/time.h"
#include "platform/object/object.h"
#include "platform/ui/clickable.h"

namespace Pexora
{
void CMenuRateUsButton::Init(CMenuRateUs& menu)
{
    // The set parent marks the work as done; a second pass would add the click action twice.
    if (parentMenu != nullptr)
        return;
    parentMenu = &menu;
    if (button != nullptr)
        button->AddAction([this] { OnClick(); });
    SetButtonVisible(false);
}

void CMenuRateUsButton::OnMenuOpenStart()
{
    SetButtonVisible(true);
    if (button != nullptr && button->Button() != nullptr)
        button->Button()->SetInteractable(true);
}

void CMenuRateUsButton::OnMenuCloseStart()
{
    SetButtonVisible(false);
}

void CMenuRateUsButton::OnClick()
{
    // Noted before the page opens, so it is in place when focus returns; another tap restarts the
    // count.
    clickTime = CTime::GetTime();
    const SMenuManagerContext* context = parentMenu != nullptr ? parentMenu->Context() : nullptr;
    if (context != nullptr)
        OpenStorePage(context->Urls);
    if (parentMenu != nullptr)
        parentMenu->PlaySound(EAudio::Click);
}

void CMenuRateUsButton::OnAppFocus(bool focused)
{
    if (!focused || clickTime <= 0 || parentMenu == nullptr || !parentMenu->IsActive())
        return;
    // A refusal keeps the tap: tapped at 1000, a return at 1005 passes 5, and a later one at 1060
    // passes 60.
    if (!parentMenu->TryPayReward(CTime::GetTime() - clickTime))
        return;
    // Paid: the tap is used up, so a later return to the game pays nothing.
    clickTime = 0;
    if (button != nullptr && button->Button() != nullptr)
        button->Button()->SetInteractable(false);
}

void CMenuRateUsButton::SetButtonVisible(bool visible) const
{
    if (button != nullptr)
        button->Object().SetActive(visible);
}
}  // namespace Pexora
