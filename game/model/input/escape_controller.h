#pragma once

#include <vector>

#include "game/model/input/input_key.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Pexora
{
class CInputController;
class IEscapeHandler;

// Offers the back key to the registered handlers; when none takes it the game goes to the background.
class CEscapeController : public Platform::CComponent
{
public:
    void Init(CInputController& input);
    // Registers the handler; a handler registered before moves to the end.
    void SetActiveEscapeHandler(IEscapeHandler* handler);
    void OnEscapeKeyPressed(EInputKeyState state);
    // Sends the game to the background. The back key never quits the game.
    static void MinimizeApplication();

protected:
    void OnTeardown() override;

private:
    Platform::CHandle<CInputController> inputController;
    std::vector<IEscapeHandler*> listeners;
};
}  // namespace Pexora
