#pragma once

#include <glm/vec3.hpp>

#include "game/model/config_field_enums.h"
#include "game/model/config_ids.h"
#include "game/model/player_data_enums.h"
#include "game/model/vector2_int.h"
#include "platform/object/component.h"

namespace Pexora
{
class CArenaGrid;
class CUnitBase;

// One cell of the board. Putting a unit on it or taking it off keeps the unit's saved record in step.
class CArenaGridElement : public Platform::CComponent
{
public:
    void Init(CArenaGrid& owner) { grid = &owner; }
    // Column x, row y of a board width × height; cells lie 2 world units apart around the origin.
    void SetPosition(int x, int y, int width, int height);

    // Puts the unit on the cell (after taking off the one there) and saves it; none empties the cell.
    void SetUnit(CUnitBase* unit);
    // Takes the unit off and removes its saved record.
    void ClearUnit();
    // Forgets the unit; the save is untouched.
    void ReleaseUnit() { unit = nullptr; }
    void SetTeam(ETeam team) { Team = team; }

    // The cell centre, on the middle line for a boss.
    glm::vec3 GetUnitPosition(EUnitType type) const;
    CUnitBase* Unit() const { return unit; }

    glm::vec3 Position{0.0f};
    Vector2Int PositionGrid{0, 0};
    ETeam Team = ETeam::None;

private:
    CArenaGrid* grid = nullptr;
    CUnitBase* unit = nullptr;
};
}  // namespace Pexora
