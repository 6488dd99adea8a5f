/*
 * Ties one board cell to the unit on it, its three highlights and its tap collider. Init must come
 * first, since the save and the physics world are reached through the board it keeps. SetUnit
 * moves the unit and then records it, and a tap passes back to the board, which hands the unit to
 * the drag control.
 */
#include "game/battle/board/arena_grid_element.h"

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_services.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/units/unit_base.h"
#include "game/model/input/layer.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"
#include "platform/physics/physics_world.h"
#include "platform/render3d/renderer.h"

namespace Pexora
{
void CArenaGridElement::Init(CArenaGrid& owner)
{
    grid = &owner;
    SetState(false);
    SetSelected(false);
    SetMerge(false);
    Object().SetLayer(CLayer::Grid);
    // The owner lets a raycast that hits this collider find its way back to the cell.
    collider.SetOwner(&Object());
    collider.SetLayer(CLayer::Grid);
    collider.SetBox(glm::vec3(0.0f), glm::vec3(kCellSize, kColliderHeight, kCellSize));
    if (Platform::CPhysicsWorld* physics = owner.Arena().Context().Physics)
        physics->Add(collider);
}

void CArenaGridElement::SetPosition(int x, int y, int width, int height)
{
    PositionGrid = Vector2Int(x, y);
    // The factor 2 equals kCellSize. With width 5, columns 0 to 4 land at x = -4, -2, 0, 2 and 4,
    // centred on the origin.
    Position = glm::vec3(static_cast<float>(2 * x - width + 1), 0.0f, static_cast<float>(2 * y - height + 1));
    Transform().SetPosition(Position);
}

void CArenaGridElement::SetUnit(CUnitBase* newUnit)
{
    ClearUnit();
    unit = newUnit;
    if (unit == nullptr)
        return;
    unit->SetPosition(GetUnitPosition(unit->Config().Type()));
    // The grid position is set before GetPlayerData is called, so the record is taken from a unit
    // that already knows its new cell.
    unit->SetPositionGrid(PositionGrid);
    grid->Arena().Services().PlayerData().Units().AddUnit(unit->GetPlayerData());
}

void CArenaGridElement::ClearUnit()
{
    if (unit != nullptr)
        grid->Arena().Services().PlayerData().Units().RemoveUnit(unit->GetPlayerData());
    unit = nullptr;
}

void CArenaGridElement::SetState(bool state)
{
    State = state;
    Show(graphicsBase, state);
}

void CArenaGridElement::SetSelected(bool state)
{
    selected = state;
    Show(graphicsSelected, state);
}

void CArenaGridElement::SetMerge(bool state)
{
    merge = state;
    Show(graphicsMerge, state);
}

glm::vec3 CArenaGridElement::GetUnitPosition(EUnitType type) const
{
    // An even width has no cell on the middle line: with width 4, column 1 is centred at x = -1,
    // yet a boss there stands at x = 0.
    return type == EUnitType::Boss ? glm::vec3(0.0f, Position.y, Position.z) : Position;
}

void CArenaGridElement::OnPointerClick()
{
    if (Team != ETeam::Player || grid->IsMovementActive() || unit == nullptr)
        return;
    grid->OnGridClick(*this);
}

void CArenaGridElement::Show(Platform::CRenderer* renderer, bool state)
{
    if (renderer != nullptr)
        renderer->SetEnabled(state);
}
}  // namespace Pexora
