#pragma once

#include <glm/vec3.hpp>

#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"
#include "game/model/input/collision_handler.h"
#include "game/model/player_data/player_data_enums.h"
#include "game/model/systems/vector2_int.h"
#include "platform/object/component.h"
#include "platform/physics/collider.h"

namespace Platform
{
class CRenderer;
}

namespace Pexora
{
class CArenaGrid;
class CUnitBase;

// One cell of the board. Putting a unit on it or taking it off keeps the unit's saved record in step, so
// the save always mirrors the board. A tap on a player cell holding a unit starts dragging it.
class CArenaGridElement : public Platform::CComponent, public ICollisionHandler
{
public:
    // Cells lie this far apart. [Units: wu]
    static constexpr float kCellSize = 2.0f;
    // Thickness of the tap collider. [Units: wu]
    static constexpr float kColliderHeight = 0.1f;

    // Designer data of the template: the plate, its selection highlight and its merge highlight.
    Platform::CRenderer* graphicsBase = nullptr;
    Platform::CRenderer* graphicsSelected = nullptr;
    Platform::CRenderer* graphicsMerge = nullptr;

    glm::vec3 Position{0.0f};       // world centre
    Vector2Int PositionGrid{0, 0};  // column and row
    ETeam Team = ETeam::None;
    bool State = false;  // the plate is shown

    // Keeps the board, switches every highlight off and puts the tap collider into the arena's physics
    // world when it has one.
    void Init(CArenaGrid& owner);
    // Column x, row y of a board width × height, centred on the origin.
    void SetPosition(int x, int y, int width, int height);

    // Takes off the unit there (removing its saved record), puts this one on the cell and saves it;
    // none empties the cell.
    void SetUnit(CUnitBase* unit);
    // Takes the unit off and removes its saved record.
    void ClearUnit();
    // Forgets the unit; the save is untouched.
    void ReleaseUnit() { unit = nullptr; }
    void Release() { unit = nullptr; }

    void SetState(bool state);
    void SetSelected(bool state);
    void SetMerge(bool state);
    void SetTeam(ETeam team) { Team = team; }

    // Where a unit of the type stands: the centre, on the middle line (x = 0) for a boss.
    glm::vec3 GetUnitPosition(EUnitType type) const;
    CUnitBase* Unit() const { return unit; }
    bool IsSelected() const { return selected; }
    bool IsMerge() const { return merge; }
    const Platform::CCollider& Collider() const { return collider; }

    // A tap: on a player cell holding a unit, while nothing is dragged, the board starts a drag.
    void OnPointerClick() override;
    void OnPointerHold() override {}

private:
    static void Show(Platform::CRenderer* renderer, bool state);

    CArenaGrid* grid = nullptr;
    CUnitBase* unit = nullptr;
    bool selected = false;
    bool merge = false;
    Platform::CCollider collider;
};
}  // namespace Pexora
