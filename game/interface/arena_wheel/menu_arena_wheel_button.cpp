/*
 * Connects a wheel button to the clickable on its own node and routes each press to the virtual
 * OnClick of the concrete button. Init subscribes and OnTeardown unsubscribes, with the listener
 * id as their shared record. The close button answers a press with the click sound and then has
 * the menu discard the reward.
 */
#include "game/interface/arena_wheel/menu_arena_wheel_button.h"

#include "game/interface/arena_wheel/menu_arena_wheel.h"
#include "game/interface/menu_manager.h"
#include "game/model/audio/audio_controller.h"
#include "platform/object/object.h"
#include "platform/ui/clickable.h"

namespace Pexora
{
void CMenuArenaWheelButton::Init(CMenuArenaWheel& owner)
{
    CMenuArenaWheelComponent::Init(owner);
    button = Object().GetComponent<Platform::CClickable>();
    // An id of 0 means not subscribed, so a second Init adds no second listener and one press
    // stays one OnClick.
    if (button != nullptr && clickListener == 0)
        clickListener = button->OnClick().AddListener([this] { OnClick(); });
}

void CMenuArenaWheelButton::OnTeardown()
{
    if (button != nullptr && clickListener != 0)
        button->OnClick().RemoveListener(clickListener);
    // Back to 0, so a repeated teardown removes nothing and a later Init can subscribe again.
    clickListener = 0;
}

void CMenuArenaWheelButton::PlayClick() const
{
    if (const SMenuManagerContext* services = menu->Services();
        services != nullptr && services->Audio != nullptr)
        services->Audio->PlayClip(EAudio::Click);
}

void CMenuArenaWheelButtonClose::OnClick()
{
    PlayClick();
    menu->DiscardReward();
}
}  // namespace Pexora
