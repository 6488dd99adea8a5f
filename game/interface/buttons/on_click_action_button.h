#pragma once

#include <functional>
#include <vector>

#include "platform/object/component.h"

namespace Platform
{
class CClickable;
}

namespace Pexora
{
// Forwards the clicks of the button beside it to the actions added to it, once per click. A click that
// arrives while the actions of another are still running (an action that clicks again, a sound
// that ends in a second press) is ignored.
class COnClickActionButton : public Platform::CComponent
{
public:
    // The first action makes it listen to the button beside it; actions run in the order added.
    void AddAction(std::function<void()> action);
    Platform::CClickable* Button() const { return button; }

protected:
    void OnTeardown() override;

private:
    void OnClick();

    Platform::CClickable* button = nullptr;
    int clickListener = -1;
    bool initialized = false;
    bool actionInProgress = false;
    std::vector<std::function<void()>> onClickAction;
};
}  // namespace Pexora
