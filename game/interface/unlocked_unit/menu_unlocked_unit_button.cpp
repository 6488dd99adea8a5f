/*
 * Connects a clickable on the part's own object to the popup. The base handler plays the click
 * sound and queues the popup's closing, while the Claim variant replaces that handler and passes
 * control to ClaimReward. The listener captures this part, so OnTeardown has to take it off again.
 */
#include "game/interface/unlocked_unit/menu_unlocked_unit_button.h"

#include "game/interface/menu_manager.h"
#include "game/interface/unlocked_unit/menu_unlocked_unit.h"
#include "game/model/audio/audio_controller.h"
#include "platform/object/object.h"
#include "platform/ui/clickable.h"

namespace Pexora
{
void CMenuUnlockedUnitButton::Init(CMenuUnlockedUnit& owner)
{
    CMenuUnlockedUnitComponent::Init(owner);
    button = Object().GetComponent<Platform::CClickable>();
    // An id of 0 means not subscribed, so a repeated Init does not add a second listener that
    // would handle each click twice.
    if (button != nullptr && clickListener == 0)
        clickListener = button->OnClick().AddListener([this] { OnClick(); });
}

void CMenuUnlockedUnitButton::OnClick()
{
    PlayClick();
    menu->QueuCloseThisMenu();
}

void CMenuUnlockedUnitButton::OnTeardown()
{
    if (button != nullptr && clickListener != 0)
        button->OnClick().RemoveListener(clickListener);
    clickListener = 0;
}

void CMenuUnlockedUnitButton::PlayClick() const
{
    if (const SMenuManagerContext* services = menu->Services();
        services != nullptr && services->Audio != nullptr)
        services->Audio->PlayClip(EAudio::Click);
}

void CMenuUnlockedUnitButtonClaim::OnClick()
{
    PlayClick();
    menu->ClaimReward();
}
}  // namespace Pexora
