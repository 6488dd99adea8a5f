/*
 * Listens for the escape key and asks the registered handlers in turn, sending the game to the
 * background when none takes it.
 */
#include "game/model/input/escape_controller.h"

#include <algorithm>

#include "game/model/input/escape_handler.h"
#include "game/model/input/input_controller.h"
#include "platform/device/device.h"

namespace Pexora
{
void CEscapeController::Init(CInputController& input)
{
    inputController = &input;
    input.AddKeyListener(EInputKey::Escape, {this, &CEscapeController::OnEscapeKeyPressed});
}

void CEscapeController::SetActiveEscapeHandler(IEscapeHandler* handler)
{
    if (handler == nullptr)
        return;
    // Erasing first keeps each handler in the list once. The list does not own its handlers.
    std::erase(listeners, handler);
    listeners.push_back(handler);
}

void CEscapeController::OnEscapeKeyPressed(EInputKeyState state)
{
    // Acts on release only, so one press and release is handled once.
    if (state != EInputKeyState::Up)
        return;
    // By index: a handler may register another one while it runs.
    for (size_t i = 0; i < listeners.size(); ++i)
        if (listeners[i]->ProcessEscape())
            return;
    MinimizeApplication();
}

void CEscapeController::MinimizeApplication()
{
    Platform::CDevice::Get().MoveToBackground();
}

void CEscapeController::OnTeardown()
{
    // The handle gives null when the input controller is already gone.
    if (CInputController* input = inputController.Get())
        input->RemoveKeyListener(EInputKey::Escape, {this, &CEscapeController::OnEscapeKeyPressed});
}
}  // namespace Pexora
