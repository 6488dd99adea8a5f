#pragma once

#include <map>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "game/model/player_data_enums.h"
#include "game/model/vector2_int.h"
#include "platform/object/component.h"

namespace Pexora
{
class CArena;
class CArenaGridElement;
class CConfigUnit;
class CUnitBase;

// The board: width × height cells around the origin; the lower half of the rows belongs to the player,
// the upper half to the enemy. Outside a battle every unit on the arena stands on a cell.
class CArenaGrid : public Platform::CComponent
{
public:
    // A point lies on a cell closer than this squared distance to its centre. [Units: wu²]
    static constexpr float kCellReachSquared = 2.0f;

    void Init(CArena& owner);
    void GenerateGrid(int width, int height);
    void Release();

    CArenaGridElement* GetElement(Vector2Int gridPosition) const;
    // The cell nearest the point, the first of equally near ones; null when no centre is near.
    CArenaGridElement* GetElement(const glm::vec3& worldPoint) const;
    // The cell for the next unit of a team: the enemy fills from the back row, the player from row 0.
    CArenaGridElement* GetFreeElement(ETeam team) const;
    // The middle of the second row from the back when it is empty, else the next enemy cell.
    CArenaGridElement* GetFreeBossElement() const;
    // Where the next unit of this kind stands for the team: the boss cell for a boss.
    CArenaGridElement* GetFreeElement(const CConfigUnit& config, ETeam team) const;

    // The unit on its team's next free cell; false, the unit left off the board, when there is none.
    bool AddUnit(CUnitBase& unit);
    // The unit on that cell, only if it exists and is empty.
    bool AddUnit(CUnitBase& unit, Vector2Int gridPosition);
    // Every cell forgets its unit; the saved units stay.
    void ReleaseUnits();
    // No player cell is empty.
    bool IsGridOccupied() const { return GetFreePositions(ETeam::Player) == 0; }
    int GetFreePositions(ETeam team) const;

    CArena& Arena() const { return *arena; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    CArena* arena = nullptr;
    std::vector<CArenaGridElement*> pool;  // spare cells
    std::vector<CArenaGridElement*> grid;  // row-major: x + y × width
    std::map<std::pair<int, int>, CArenaGridElement*> elements;
    int width = 0;
    int height = 0;
};
}  // namespace Pexora
