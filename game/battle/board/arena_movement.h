#pragma once

#include "game/battle/board/arena_movement_command.h"
#include "game/model/config/config_ids.h"
#include "game/model/input/input_key.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Pexora
{
class CArena;
class CArenaGridElement;
class CInputController;
class CUnitBase;

// The drag and drop of the player's units outside a battle. A drag starts from a tapped board cell or a
// press on an inventory slot; the unit follows the pointer, lifted, and on release it merges with an
// equal unit, swaps with another, moves to an empty player cell, goes into the inventory or back where
// it came from. While held, its saved record is absent; every way a drag ends saves it again.
class CArenaMovement : public Platform::CComponent
{
public:
    // The share of the way to the pointer covered per second. [Units: 1/s]
    static constexpr float kFollowSpeed = 15.0f;
    // The height a held unit is lifted to. [Units: wu]
    static constexpr float kLiftHeight = 1.0f;
    // Reach of the press test against the board. [Units: wu]
    static constexpr float kRaycastLength = 200.0f;

    // Keeps the arena and listens to the left button's presses.
    void Init(CArena& owner);
    // Starts dragging the unit of a board cell (the board then empties the cell).
    void MoveUnit(CArenaGridElement& cell);
    // Starts dragging a unit taken out of that inventory slot.
    void MoveUnit(CUnitBase& unit, Vector2Int slot);

    void OnPointerDown(EInputKeyState state);
    void OnPointerUp(EInputKeyState state);
    // Puts a held unit back where it came from and ends the drag.
    void CancelDrag();
    // CancelDrag, then the player data is saved; nothing when no drag runs.
    void CancelAndSave();
    // Ends the drag without placing the unit; no caller uses it.
    void Release();

    bool IsActive() const { return isActive; }
    const SArenaMovementCommand& ActiveCommand() const { return activeCommand; }

protected:
    void Tick() override;
    // A pause or a quit cancels the drag and saves again, so the held unit is in the save: the release
    // may never come once the game is in the background.
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnTeardown() override;

private:
    void RegisterEvents();
    void UnregisterEvents();
    void StartDrag(const SArenaMovementCommand& command);
    void EndDrag();
    void TryCloseInventory();
    void ChangePosition(CArenaGridElement* cell);
    bool TryMergeUnit(CUnitBase& activeUnit, CArenaGridElement* target);
    // On the cell when it is free, else on the first free player cell, else into the inventory.
    void Place(CUnitBase& unit, CArenaGridElement* cell);
    // Back into the slot it came from, else the first free slot (the unit returns to its pool), else onto
    // a free player cell.
    void StoreInInventory(CUnitBase& unit, const std::optional<Vector2Int>& slot);
    // A unit dragged out of the drawer now stands on the board: its slot's record goes.
    void ForgetInventoryRecord(EUnit kind);

    CArena* arena = nullptr;
    Platform::CHandle<CInputController> input;
    SArenaMovementCommand activeCommand;
    bool isActive = false;
};
}  // namespace Pexora
