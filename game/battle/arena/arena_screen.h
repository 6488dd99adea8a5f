#pragma once

#include <functional>

#include "game/model/config/config_field_enums.h"

namespace Pexora
{
// The full-screen overlay as the battle sees it: the result's background and the input blocker.
class IArenaScreen
{
public:
    virtual ~IArenaScreen() = default;

    // Slides in the background tinted by the result and calls onComplete once it has arrived; nothing,
    // and no call, while it is already shown.
    virtual void ShowBackground(EBattleResult result, std::function<void()> onComplete) = 0;
    // Only while the background is shown.
    virtual void HideBackground(std::function<void()> onComplete) = 0;
    // Keeps taps away from the interface, as while a unit is dragged.
    virtual void BlockUiInput(bool state) = 0;
};
}  // namespace Pexora
