/*
 * Carries one unit at a time from a press to its drop. A drag begins from a board cell or from an
 * inventory slot, and activeCommand remembers which, because that origin decides where the unit
 * returns and which saved record is still outstanding. While isActive is set, Tick moves the unit
 * after the pointer; the release then merges, swaps, places or stores it. EndDrag must follow the
 * landing, since it clears the command that the landing steps read.
 */
#include "game/battle/board/arena_movement.h"

#include <algorithm>

#include "engine/foundation/core/math.h"
#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_menus.h"
#include "game/battle/arena/arena_screen.h"
#include "game/battle/arena/arena_services.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/battle/board/arena_inventory.h"
#include "game/battle/effects/particle_system_manager.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/model/camera/camera_controller.h"
#include "game/model/economy/daily_challenges_manager.h"
#include "game/model/input/input_controller.h"
#include "game/model/input/layer.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace Pexora
{
// The press listener stays for the component's life, while the release listener is added by
// RegisterEvents for the length of a drag.
void CArenaMovement::Init(CArena& owner)
{
    arena = &owner;
    input = owner.Context().Input;
    if (CInputController* controller = input.Get())
        controller->AddKeyListener(EInputKey::LeftMouseButton, {this, &CArenaMovement::OnPointerDown});
}

// Teardown can come in the middle of a drag, so the release listener is removed here as well.
void CArenaMovement::OnTeardown()
{
    if (CInputController* controller = input.Get())
    {
        controller->RemoveKeyListener(EInputKey::LeftMouseButton, {this, &CArenaMovement::OnPointerDown});
        controller->RemoveKeyListener(EInputKey::LeftMouseButton, {this, &CArenaMovement::OnPointerUp});
    }
}

void CArenaMovement::RegisterEvents()
{
    if (IArenaScreen* screen = arena->Context().GameScreen)
        screen->BlockUiInput(true);
    if (CInputController* controller = input.Get())
        controller->AddKeyListener(EInputKey::LeftMouseButton, {this, &CArenaMovement::OnPointerUp});
}

void CArenaMovement::UnregisterEvents()
{
    if (IArenaScreen* screen = arena->Context().GameScreen)
        screen->BlockUiInput(false);
    if (CInputController* controller = input.Get())
        controller->RemoveKeyListener(EInputKey::LeftMouseButton, {this, &CArenaMovement::OnPointerUp});
}

// The board empties the cell and sets the merge highlight after this call; the overload for
// inventory units sets the highlight itself.
void CArenaMovement::MoveUnit(CArenaGridElement& cell)
{
    StartDrag(SArenaMovementCommand(cell.Unit(), &cell));
}

void CArenaMovement::MoveUnit(CUnitBase& unit, Vector2Int slot)
{
    StartDrag(SArenaMovementCommand(&unit, slot));
    arena->Grid().SetGraphicsMerge(unit.Config().Id());
}

void CArenaMovement::StartDrag(const SArenaMovementCommand& command)
{
    RegisterEvents();
    activeCommand = command;
    isActive = true;
}

void CArenaMovement::OnPointerDown(EInputKeyState state)
{
    // A press during a drag is ignored, which keeps the held unit from being replaced in
    // activeCommand.
    if (state != EInputKeyState::Down || isActive)
        return;
    IArenaInventory* inventory = arena->Context().Inventory;
    Vector2Int slot{0, 0};
    const EUnit kind = inventory != nullptr ? inventory->TryRemoveUnit(slot) : EUnit::None;
    if (kind == EUnit::None)
    {
        TryCloseInventory();
        return;
    }
    // The slot's record is still in the save here and goes away when the unit lands, so giving up
    // at this point needs no repair of the save.
    CUnitBase* unit = arena->UnitManager().GetInventoryUnit(kind);
    if (unit == nullptr)
    {
        // A kind the arena cannot make stays in its slot, where it is still saved.
        inventory->UpdateInventory(nullptr);
        return;
    }
    MoveUnit(*unit, slot);
}

// A press on an empty cell, on an enemy cell or on nothing in the grid layer lets the drawer
// close. Without a camera or physics world the test is skipped and the drawer is asked directly.
void CArenaMovement::TryCloseInventory()
{
    IArenaInventory* inventory = arena->Context().Inventory;
    if (inventory == nullptr)
        return;
    const SArenaContext& context = arena->Context();
    Platform::SRaycastHit hit;
    if (context.Camera != nullptr && context.Physics != nullptr &&
        context.Physics->Raycast(context.Camera->GetPointerForwardRay(), kRaycastLength, CLayerMask::Grid,
                                 hit))
    {
        const Platform::CObject* owner = hit.Collider->Owner();
        const CArenaGridElement* cell = owner != nullptr ? owner->GetComponent<CArenaGridElement>() : nullptr;
        // The press belongs to the object hit: something else, or a unit to drag.
        if (cell == nullptr || (cell->Team == ETeam::Player && cell->Unit() != nullptr))
            return;
    }
    inventory->TryCloseInventory();
}

void CArenaMovement::Tick()
{
    if (!isActive || arena->Context().Camera == nullptr)
        return;
    const std::optional<glm::vec3> pointer = arena->Context().Camera->GetPointerForwardIntersection();
    if (!pointer)
        return;
    // Clamping to 1 stops a long frame from carrying the unit past the pointer. With t = 0.25, a
    // unit at x = 0 and a pointer at x = 4 give x = 1 this frame, then 1.75 in the next at the
    // same t.
    const float t =
        VelmoEngine::CMath::Clamp01(static_cast<float>(World().Clock().DeltaTime()) * kFollowSpeed);
    CUnitBase& unit = *activeCommand.Unit;
    const glm::vec3 q = unit.Object().Transform().Position();
    unit.SetPosition(
        glm::vec3(q.x + (pointer->x - q.x) * t, q.y + (kLiftHeight - q.y) * t, q.z + (pointer->z - q.z) * t));
    // The highlight follows the pointer and not the trailing unit, because the drop also picks its
    // cell from the pointer.
    arena->Grid().Select(*pointer, true);
    if (IArenaInventory* inventory = arena->Context().Inventory)
        inventory->UpdateInventory(&unit);
}

void CArenaMovement::OnPointerUp(EInputKeyState state)
{
    if (state != EInputKeyState::Up || !isActive)
        return;
    const std::optional<glm::vec3> pointer = arena->Context().Camera != nullptr
                                                 ? arena->Context().Camera->GetPointerForwardIntersection()
                                                 : std::nullopt;
    // No pointer position counts as a drop off the board, so the unit still goes to the inventory
    // or back to its origin.
    CArenaGridElement* cell = pointer ? arena->Grid().GetElement(*pointer) : nullptr;
    IArenaInventory* inventory = arena->Context().Inventory;
    // The inventory is asked first only when no cell is near. Once it has stored the unit, the
    // unit object goes back to the unit manager; otherwise ChangePosition finds it a place.
    if (cell == nullptr && inventory != nullptr && inventory->TryAddUnit(*activeCommand.Unit))
        arena->UnitManager().Return(activeCommand.Unit);
    else
        ChangePosition(cell);
    EndDrag();
}

void CArenaMovement::EndDrag()
{
    if (IArenaInventory* inventory = arena->Context().Inventory)
        inventory->UpdateInventory(nullptr);
    arena->Grid().Select(glm::vec3(0.0f), false);
    arena->Grid().SetGraphicsMerge(EUnit::None);
    // The unit may already have been merged or returned to the manager, so its pointer must not
    // outlive the drag.
    activeCommand = SArenaMovementCommand();
    isActive = false;
    UnregisterEvents();
}

// Tries the outcomes in order: merge, then for a board unit return, swap or move, and for an
// inventory unit an empty player cell or else storage. Merging has to come first, because an
// occupied cell would otherwise count as a swap.
void CArenaMovement::ChangePosition(CArenaGridElement* cell)
{
    CUnitBase& unit = *activeCommand.Unit;
    // Read before the merge, since the unit is handed to Merge and is not touched again after a
    // success.
    const EUnit kind = unit.Config().Id();
    if (TryMergeUnit(unit, cell))
    {
        ForgetInventoryRecord(kind);
        return;
    }
    const bool onPlayerCell = cell != nullptr && cell->Team == ETeam::Player;
    if (CArenaGridElement* origin = activeCommand.Element)
    {
        if (!onPlayerCell || cell == origin)
        {
            Place(unit, origin);
            return;
        }
        if (CUnitBase* other = cell->Unit())
        {
            // The other unit must leave this cell before it is placed on the origin. Otherwise the
            // cell would still point to it, and SetUnit below would remove the record just saved
            // for it.
            cell->ClearUnit();
            Place(*other, origin);
        }
        cell->SetUnit(&unit);
        return;
    }
    if (onPlayerCell && cell->Unit() == nullptr)
    {
        // The slot's record goes just before the cell saves the unit, so the unit is not recorded
        // in both places.
        ForgetInventoryRecord(kind);
        cell->SetUnit(&unit);
        return;
    }
    IArenaInventory* inventory = arena->Context().Inventory;
    if (inventory != nullptr && inventory->TryAddUnit(unit))
        arena->UnitManager().Return(&unit);
    else
        StoreInInventory(unit, activeCommand.InventorySlot);
}

// Returns true once the merged unit stands on the target and has been saved. On false the target
// holds its former unit again, and the caller still has to place the dragged one.
bool CArenaMovement::TryMergeUnit(CUnitBase& activeUnit, CArenaGridElement* target)
{
    if (target == nullptr || target->Unit() == nullptr || target->Team != ETeam::Player)
        return false;
    CUnitBase* other = target->Unit();
    // This also removes the target unit's record, which a failed merge restores through SetUnit
    // below.
    target->ClearUnit();
    CUnitBase* merged = arena->UnitManager().Merge(&activeUnit, other);
    if (merged == nullptr)
    {
        target->SetUnit(other);
        return false;
    }
    IArenaServices& services = arena->Services();
    const EUnit kind = merged->Config().Id();
    // The lookup must come before SetUnit saves the merged unit, or its own record could make a
    // new kind look known.
    if (services.PlayerData().Units().ContainsUnit(kind))
    {
        services.PlaySound(EAudio::Merge);
    }
    else
    {
        services.PlaySound(EAudio::NewAnt);
        if (IArenaMenus* menus = arena->Context().MenuManager)
            menus->OpenUnlockedUnit(kind);
    }
    target->SetUnit(merged);
    arena->ParticleManager().Spawn(EParticleSystem::Merge, target->Position);
    VelmoEngine::CallHook(arena->Context().Hooks.Merge, kind);
    if (CDailyChallengesManager* challenges = arena->Context().Challenges)
        challenges->AddChallengeProgress(EDailyChallenge::Pexora, 1);
    return true;
}

void CArenaMovement::Place(CUnitBase& unit, CArenaGridElement* cell)
{
    // Another feature may have put a unit on the cell while this one was held.
    if (cell == nullptr || cell->Unit() != nullptr)
        cell = arena->Grid().GetFreeElement(ETeam::Player);
    if (cell != nullptr)
        cell->SetUnit(&unit);
    else
        StoreInInventory(unit, std::nullopt);
}

// Does nothing for a unit lifted from the board, whose record was already removed when its cell
// was emptied.
void CArenaMovement::ForgetInventoryRecord(EUnit kind)
{
    if (activeCommand.Element == nullptr && activeCommand.InventorySlot)
        arena->Services().PlayerData().Units().RemoveUnit(
            SUnit(kind, ETeam::Player, Vector2Int(0, 0), *activeCommand.InventorySlot));
}

// Tries the given slot, then the inventory at large, then a free player cell. A record still
// present in the slot counts as stored, so cancelling an inventory drag adds no second one.
// Without a slot the first step is skipped.
void CArenaMovement::StoreInInventory(CUnitBase& unit, const std::optional<Vector2Int>& slot)
{
    CPlayerDataUnits& saved = arena->Services().PlayerData().Units();
    // A unit lifted out of the drawer is saved in its slot until it lands elsewhere.
    const bool stored =
        (slot && (saved.HasUnit(unit.GetPlayerData(*slot)) || saved.AddUnit(unit.GetPlayerData(*slot)))) ||
        saved.AddUnitIntoInventory(unit.Config().Id());
    if (stored)
    {
        // The record now stands for the unit, so the object on the arena is handed back.
        arena->UnitManager().Return(&unit);
        return;
    }
    if (CArenaGridElement* cell = arena->Grid().GetFreeElement(ETeam::Player))
    {
        cell->SetUnit(&unit);
        return;
    }
    // Neither the inventory nor the board has room: the unit keeps the last free place there is.
    Platform::CLog::Error(Platform::Format("No place is left for {0}", EnumName(unit.Config().Id())));
}

// Puts the unit back where it came from without looking at the pointer, so neither a merge nor a
// swap can result.
void CArenaMovement::CancelDrag()
{
    if (!isActive)
        return;
    if (activeCommand.Element != nullptr)
        Place(*activeCommand.Unit, activeCommand.Element);
    else
        StoreInInventory(*activeCommand.Unit, activeCommand.InventorySlot);
    EndDrag();
}

// Drops the drag without placing the unit or touching the save, unlike CancelDrag; the interface
// is unblocked and the release listener removed.
void CArenaMovement::Release()
{
    activeCommand = SArenaMovementCommand();
    isActive = false;
    UnregisterEvents();
}

void CArenaMovement::CancelAndSave()
{
    if (!isActive)
        return;
    // The unit has to land before the save is written, because a unit lifted from the board has no
    // record until then.
    CancelDrag();
    arena->Services().PlayerData().Save();
}

void CArenaMovement::OnAppPause(bool paused)
{
    // The release may not arrive while the app is in the background, so the drag ends at the
    // pause; resuming does nothing.
    if (paused)
        CancelAndSave();
}

void CArenaMovement::OnAppQuit()
{
    CancelAndSave();
}
}  // namespace Pexora
