/*
 * Holds what the tutorial steps share: looking up the menu and arena, showing a target with
 * highlight and hand, and keeping subscriptions that end with the step. A run of Process clears
 * the previous one, shows a target and listens; a callback then runs Process again or moves to the
 * next state. Init must have set the controller before that, as it is used unchecked.
 */
#include "game/interface/tutorial/tutorial_component.h"

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_controller.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/interface/floating_hand_command.h"
#include "game/interface/menu_arena.h"
#include "game/interface/menu_manager.h"
#include "game/interface/tutorial/tutorial_controller.h"
#include "game/interface/ui_floating_hand_manager.h"
#include "game/model/systems/game_system_manager.h"
#include "platform/object/object.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
// The highlight is not lifted here, so a run that shows no new one has to release it itself, as
// WaitForMenuOpening and Fail do.
void CTutorialComponent::Release()
{
    pressTarget = nullptr;
    dragSource = nullptr;
    for (const std::function<void()>& remove : removers)
        remove();
    removers.clear();
    if (CUiFloatingHandManager* hands = controller->Hands())
        hands->Release();
}

void CTutorialComponent::ChangeState()
{
    controller->ChangeState(nextState);
}

const STutorialContext& CTutorialComponent::Context() const
{
    return controller->Context();
}

CMenuArena* CTutorialComponent::ActiveArenaMenu() const
{
    CMenuManager* menus = Context().Menus;
    CMenuArena* menu = menus != nullptr ? menus->GetMenu<CMenuArena>(ToInt(EMenuId::Arena)) : nullptr;
    return menu != nullptr && menu->IsActive() ? menu : nullptr;
}

CArena* CTutorialComponent::Arena() const
{
    const CGameSystemManager* systems = Context().GameSystems;
    const CArenaController* arena =
        systems != nullptr ? systems->TryGetController<CArenaController>() : nullptr;
    return arena != nullptr ? arena->Arena() : nullptr;
}

bool CTutorialComponent::IsBattleActive() const
{
    const CArena* arena = Arena();
    // No arena counts as no battle, so a step that needs the arena must test for it separately.
    return arena != nullptr && arena->LevelController().IsBattleActive();
}

void CTutorialComponent::WaitForMenuOpening(EMenuId id)
{
    controller->ReleaseHighlight();
    // The event is raised for other menus too, hence the id test. Process can go on at once
    // because a menu that is still opening already counts as active.
    if (CMenuManager* menus = Context().Menus)
        Listen(
            menus->OnMenuOpenStartCallback,
            [this, id](VelmoEngine::CMenuBase& menu)
            {
                if (menu.GetMenuId() == ToInt(id))
                    Process();
            },
            menus);
}

void CTutorialComponent::PointAt(Platform::CRectTransform& highlighted, glm::vec2 offset,
                                 Platform::CRectTransform& pressed)
{
    controller->ShowHighlight(highlighted, offset, &pressed);
    pressTarget = &pressed.Object();
    // A null source marks a plain press; a swipe sets both ends.
    dragSource = nullptr;
    if (CUiFloatingHandManager* hands = controller->Hands())
        hands->Spawn(EFloatingHandType::Point, SFloatingHandCommand(EFloatingHandSpace::Screen, &pressed));
}

void CTutorialComponent::SwipeBetween(Platform::CRectTransform& view, glm::vec2 offset,
                                      CArenaGridElement& from, CArenaGridElement& to)
{
    controller->ShowHighlight(view, offset);
    // The press target is the cell where the drag ends, and the source is where it begins.
    pressTarget = &to.Object();
    dragSource = &from.Object();
    if (CUiFloatingHandManager* hands = controller->Hands())
        hands->Spawn(EFloatingHandType::Point,
                     SFloatingHandCommand(EFloatingHandSpace::Screen, from.Position, to.Position));
}

void CTutorialComponent::Fail(std::string_view message, std::optional<EMenuId> retryOn)
{
    CTutorialController::LogError(message);
    controller->ReleaseHighlight();
    // Without a retry menu the listeners added earlier in the run stay, and they alone can restart
    // the step.
    if (retryOn)
        WaitForMenuOpening(*retryOn);
}
}  // namespace Pexora
