/*
 * Watches the left button between the end of a menu's opening and the start of its closing, and
 * closes menuToClose on a release outside its own rectangle. InitMenuPart must run first, since
 * the input controller is reached through the parent menu it finds. A press sets a flag, the next
 * release uses it up, and the remaining checks decide whether to close.
 */
#include "game/interface/menu_try_close_on_click.h"

#include <algorithm>
#include <utility>

#include <glm/glm.hpp>

#include "game/interface/menu_manager.h"
#include "game/interface/menu_pexora.h"
#include "game/model/audio/audio_controller.h"
#include "game/model/input/input_controller.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuTryCloseOnClick::InitMenuPart()
{
    rectTransform = &Platform::CRectTransform::Of(Object());
    parentMenu = Object().GetComponentInParent<CMenuPexora>();
}

void CMenuTryCloseOnClick::StartListening()
{
    const CMenuManager* menus = parentMenu != nullptr ? parentMenu->GameMenuManager() : nullptr;
    CInputController* input = menus != nullptr ? menus->Context().Input : nullptr;
    if (input == nullptr || listenedInput.Get() == input)
        return;
    // Leaves a former controller before joining the new one, so a single controller holds the
    // listener.
    StopListening();
    pressedWhileListening = false;
    input->AddKeyListener(EInputKey::LeftMouseButton, Listener());
    listenedInput = input;
}

void CMenuTryCloseOnClick::StopListening()
{
    if (CInputController* input = listenedInput.Get())
        input->RemoveKeyListener(EInputKey::LeftMouseButton, Listener());
    listenedInput = nullptr;
}

bool CMenuTryCloseOnClick::IsPointerOverOwnRect() const
{
    const CInputController* input = listenedInput.Get();
    if (input == nullptr || rectTransform == nullptr)
        return false;
    // The rectangle's corners in screen points (origin lower left), turned into window points.
    const glm::mat4 toScreen = rectTransform->LocalToScreen();
    const auto& local = rectTransform->Rect();
    const glm::vec2 a = glm::vec2(toScreen * glm::vec4(local.Min, 0.0f, 1.0f));
    const glm::vec2 b = glm::vec2(toScreen * glm::vec4(local.Max, 0.0f, 1.0f));
    const float height = static_cast<float>(input->ScreenSize().Height);
    Platform::SScreenRect rect;
    // The y axis flips: with a height of 1000, corners at y 200 and 300 become 800 and 700, so the
    // larger y gives the minimum.
    rect.Min = {std::min(a.x, b.x), height - std::max(a.y, b.y)};
    rect.Max = {std::max(a.x, b.x), height - std::min(a.y, b.y)};
    return input->IsPointerCollision(rect);
}

void CMenuTryCloseOnClick::OnLeftButton(EInputKeyState state)
{
    // A release closes only after its press came while open: the tap that opened the menu is not one.
    if (state == EInputKeyState::Down)
        pressedWhileListening = true;
    // The flag is cleared on a release even when the later checks refuse to close, so another
    // press is needed.
    if (state != EInputKeyState::Up || !std::exchange(pressedWhileListening, false) || IsPointerOverOwnRect())
        return;
    if (parentMenu == nullptr || parentMenu->WaitingForAnimation())
        return;
    CMenuManager* menus = parentMenu->GameMenuManager();
    if (menus == nullptr)
        return;
    menus->CloseMenu(ToInt(menuToClose));
    if (CAudioController* audio = menus->Context().Audio)
        audio->PlayClip(EAudio::Click);
}
}  // namespace Pexora
