#pragma once

#include "engine/foundation/events/action.h"
#include "engine/presentation/menus/menu_part.h"
#include "game/interface/menu_id.h"
#include "game/model/input/input_key.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Platform
{
class CRectTransform;
}

namespace Pexora
{
class CInputController;
class CMenuPexora;

// Closes a menu when the player releases a tap outside this part's own rectangle, once the menu has
// opened and its entrance animation has finished.
class CMenuTryCloseOnClick : public Platform::CComponent,
                             public VelmoEngine::IMenuPartInit,
                             public VelmoEngine::IMenuPartOpenEnd,
                             public VelmoEngine::IMenuPartCloseStart
{
public:
    // Designer settings.
    EMenuId menuToClose = EMenuId::None;

    void InitMenuPart() override;
    void OnMenuOpenEnd() override { StartListening(); }
    void OnMenuCloseStart() override { StopListening(); }

    void StartListening();
    void StopListening();

protected:
    void OnTeardown() override { StopListening(); }

private:
    void OnLeftButton(EInputKeyState state);
    bool IsPointerOverOwnRect() const;
    VelmoEngine::CAction<EInputKeyState> Listener() { return {this, &CMenuTryCloseOnClick::OnLeftButton}; }

    Platform::CRectTransform* rectTransform = nullptr;
    CMenuPexora* parentMenu = nullptr;
    // The controller listened to; it may go before this part at the game's end.
    Platform::CHandle<CInputController> listenedInput;
    bool pressedWhileListening = false;
};
}  // namespace Pexora
