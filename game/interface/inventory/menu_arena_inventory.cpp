/*
 * Runs the drawer's life: the player's level unlocks it, the arena menu's opening and closing
 * enable and disable it, and taps, drags and other menus switch it between open and closed. State
 * changes go through ChangeState, which starts the slide and, while enabled, sends the matching
 * camera command; InitData alone sets the state directly, to start closed without a slide. Slot
 * work is passed on to the core, which in turn reports the height of its rows through
 * UpdateHeight. Init must run before anything else, as it finds the parts and records the closed
 * position.
 */
#include "game/interface/inventory/menu_arena_inventory.h"

#include <glm/glm.hpp>

#include "engine/foundation/core/extension.h"
#include "engine/presentation/menus/menu_base.h"
#include "game/interface/inventory/menu_arena_inventory_core.h"
#include "game/interface/inventory/menu_arena_inventory_header.h"
#include "game/interface/menu_id.h"
#include "game/interface/menu_manager.h"
#include "game/model/camera/camera_controller.h"
#include "game/model/camera/camera_movement.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuArenaInventory::Init(const SArenaInventoryContext& inventoryContext)
{
    context = inventoryContext;
    menus = context.Menus;
    rectTransform = &Platform::CRectTransform::Of(Object());
    core = Object().GetComponentInChildren<CMenuArenaInventoryCore>(true);
    components.clear();
    if (core != nullptr)
        components.push_back(core);
    if (auto* header = Object().GetComponentInChildren<CMenuArenaInventoryHeader>(true))
        components.push_back(header);
    // Read before the parts are set up: the core's Init already calls UpdateHeight, which adds the
    // rows' height to positionClosed.
    positionClosed = rectTransform->AnchoredPosition();
    positionOpened = positionClosed;
    activeState = EInventoryState::Close;
    SetEnabled(false);
    for (IMenuArenaInventoryComponent* part : components)
        part->Init(*this);
    if (CMenuManager* manager = menus.Get())
    {
        manager->OnMenuOpenStartCallback.AddListener({this, &CMenuArenaInventory::OnMenuOpen});
        manager->OnMenuClosedCallback.AddListener({this, &CMenuArenaInventory::OnMenuClosed});
    }
    if (context.PlayerData != nullptr)
    {
        context.PlayerData->Progress().OnLevelChanged.AddListener(
            {this, &CMenuArenaInventory::OnLevelChanged});
        // Set before the direct call below, so that a player already at level 7 or above is
        // unsubscribed again at once by OnLevelChanged.
        listeningToLevel = true;
        OnLevelChanged(context.PlayerData->Progress().Level());
    }
    RefreshVisibility();
}

void CMenuArenaInventory::OnTeardown()
{
    stateTween.Kill();
    // The menu manager is held by handle and may be gone by now, hence the check before
    // unsubscribing.
    if (CMenuManager* manager = menus.Get())
    {
        manager->OnMenuOpenStartCallback.RemoveListener({this, &CMenuArenaInventory::OnMenuOpen});
        manager->OnMenuClosedCallback.RemoveListener({this, &CMenuArenaInventory::OnMenuClosed});
    }
    if (listeningToLevel && context.PlayerData != nullptr)
        context.PlayerData->Progress().OnLevelChanged.RemoveListener(
            {this, &CMenuArenaInventory::OnLevelChanged});
    listeningToLevel = false;
}

void CMenuArenaInventory::OnLevelChanged(int level)
{
    isAvailable = level >= kOpenLevel;
    // Once unlocked the drawer stays so.
    if (isAvailable && listeningToLevel && context.PlayerData != nullptr)
    {
        context.PlayerData->Progress().OnLevelChanged.RemoveListener(
            {this, &CMenuArenaInventory::OnLevelChanged});
        listeningToLevel = false;
    }
    // Unlocked while the arena menu stands: the drawer comes with it at once.
    const CMenuManager* manager = menus.Get();
    // The Enabled check keeps a further call from resetting a drawer that is already standing,
    // which would snap it shut.
    if (isAvailable && !Enabled() && manager != nullptr && manager->IsArenaOpen())
        InitData();
    RefreshVisibility();
}

void CMenuArenaInventory::OnMenuOpen(VelmoEngine::CMenuBase& menu)
{
    if (menu.GetMenuId() == ToInt(EMenuId::Arena))
        InitData();
    else if (Enabled() && activeState == EInventoryState::Open)
        ChangeState(EInventoryState::Close);
}

void CMenuArenaInventory::OnMenuClosed(VelmoEngine::CMenuBase& menu)
{
    if (menu.GetMenuId() == ToInt(EMenuId::Arena))
        Release();
}

void CMenuArenaInventory::InitData()
{
    if (!isAvailable)
        return;
    SetEnabled(true);
    // A slide left over from the last closing must end first, or it would go on writing positions
    // over the one set here.
    stateTween.Kill();
    activeState = EInventoryState::Close;
    rectTransform->SetAnchoredPosition(positionClosed);
    // The parts come after the state is Close: the core may report a new height, and UpdateHeight
    // starts a slide only for an open drawer.
    for (IMenuArenaInventoryComponent* part : components)
        part->InitData();
    RefreshVisibility();
}

void CMenuArenaInventory::Release()
{
    // Disabled before ChangeState, so that closing the arena menu slides the drawer back without
    // sending the camera an arena command.
    SetEnabled(false);
    for (IMenuArenaInventoryComponent* part : components)
        part->Release();
    ChangeState(EInventoryState::Close);
    RefreshVisibility();
}

void CMenuArenaInventory::RefreshVisibility()
{
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, IsInteractive());
}

void CMenuArenaInventory::ChangeState(EInventoryState state)
{
    // Asking for the current state does nothing, so neither the slide nor the camera command is
    // repeated.
    if (state == activeState)
        return;
    activeState = state;
    MoveInventory(state);
    if (!Enabled() || context.Camera == nullptr || context.Camera->Movement() == nullptr)
        return;
    context.Camera->Movement()->AddCommand(
        SCameraCommand(state == EInventoryState::Open ? ECameraPosition::Inventory : ECameraPosition::Arena));
}

void CMenuArenaInventory::MoveInventory(EInventoryState state)
{
    // One slide at a time. The next starts from the position read through the getter, so a drawer
    // reversed halfway turns round where it is.
    stateTween.Kill();
    Platform::CRectTransform* rect = rectTransform;
    stateTween = Platform::CTweenManager::Current()
                     .To([rect] { return rect->AnchoredPosition(); },
                         [rect](const glm::vec2& position) { rect->SetAnchoredPosition(position); },
                         state == EInventoryState::Open ? positionOpened : positionClosed, kSlideSeconds)
                     .SetEase(Platform::EEase::InOutQuad)
                     .SetLink(LifeToken());
}

void CMenuArenaInventory::TryMoveInventory()
{
    // Header taps during a slide are dropped; drags, outside taps and menus may still reverse one,
    // as they call ChangeState without this check.
    if (!IsInteractive() || stateTween.IsActive())
        return;
    ChangeState(activeState == EInventoryState::Open ? EInventoryState::Close : EInventoryState::Open);
}

void CMenuArenaInventory::UpdateHeight(float delta)
{
    // Measured from the closed position, not the last open one, so repeated calls don't add up:
    // closed y -300 with delta 200 gives -100 each time.
    const glm::vec2 opened = positionClosed + glm::vec2(0.0f, delta);
    const glm::vec2 change = opened - positionOpened;
    positionOpened = opened;
    // An open drawer slides to its new height; a closed one uses it at the next opening. The
    // squared limit of 0.00001 is a distance of about 0.003.
    if (glm::dot(change, change) > kHeightEpsilonSquared && activeState == EInventoryState::Open)
        MoveInventory(EInventoryState::Open);
}

EUnit CMenuArenaInventory::TryRemoveUnit(Vector2Int& slot)
{
    if (!IsInteractive() || core == nullptr)
        return EUnit::None;
    return core->TryRemoveUnit(slot);
}

bool CMenuArenaInventory::TryAddUnit(const CUnitBase& unit)
{
    return IsInteractive() && core != nullptr && core->TryAddUnit(unit);
}

void CMenuArenaInventory::TryCloseInventory()
{
    if (!IsInteractive() || activeState != EInventoryState::Open || core == nullptr)
        return;
    const CInputController* input = context.Input;
    // A tap on the drawer or on other interface elements leaves it open. Without a camera
    // controller only the drawer itself is checked.
    if (input == nullptr || core->IsPointerInteraction() ||
        (context.Camera != nullptr && context.Camera->IsPointerOverUi()))
        return;
    ChangeState(EInventoryState::Close);
}

void CMenuArenaInventory::UpdateInventory(const CUnitBase* unit)
{
    if (!isAvailable)
        return;
    // A dragged unit over the drawer opens it, even if it is just sliding shut. The drop call,
    // with no unit, never does.
    if (Enabled() && activeState != EInventoryState::Open && unit != nullptr && core != nullptr &&
        core->IsPointerInteraction())
        ChangeState(EInventoryState::Open);
    // Reached even while the drawer is disabled, so a drag that ends after the arena menu closed
    // still clears its icon and highlights.
    for (IMenuArenaInventoryComponent* part : components)
        part->UpdateUnit(unit);
}
}  // namespace Pexora
