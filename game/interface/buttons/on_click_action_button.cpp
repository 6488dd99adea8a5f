/*
 * Runs a list of actions for each click of the clickable on the same object. The first AddAction
 * attaches the one listener, OnClick works through the list, and OnTeardown detaches.
 */
#include "game/interface/buttons/on_click_action_button.h"

#include <utility>

#include "platform/object/object.h"
#include "platform/ui/clickable.h"

namespace Pexora
{
void COnClickActionButton::AddAction(std::function<void()> action)
{
    if (!initialized)
    {
        initialized = true;
        button = GetComponent<Platform::CClickable>();
        if (button != nullptr)
            clickListener = button->OnClick().AddListener([this] { OnClick(); });
    }
    onClickAction.push_back(std::move(action));
}

void COnClickActionButton::OnClick()
{
    // Reached when an action triggers a click itself; without this check it could recurse without
    // end.
    if (actionInProgress)
        return;
    actionInProgress = true;
    // By index: an action may add another, which then waits for the next click.
    const size_t count = onClickAction.size();
    for (size_t i = 0; i < count; ++i)
        if (onClickAction[i])
            onClickAction[i]();
    actionInProgress = false;
}

void COnClickActionButton::OnTeardown()
{
    if (button != nullptr && clickListener >= 0)
        button->OnClick().RemoveListener(clickListener);
    clickListener = -1;
    button = nullptr;
    Platform::CComponent::OnTeardown();
}
}  // namespace Pexora
