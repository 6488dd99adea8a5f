#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "game/model/config/config_ids.h"
#include "game/model/player_data/player_data_enums.h"
#include "game/model/systems/vector2_int.h"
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
    static constexpr size_t kInitialCapacity = 20;
    // The cell template the board copies.
    static constexpr const char* kCellTemplate = "Arena/GridElement";

    CArenaGrid();

    // Keeps the arena and builds the board of the arena's size.
    void Init(CArena& owner);
    // Takes the old cells into the spare list and lays width × height cells, row by row.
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

    // The unit on its team's next free cell (a boss on the boss cell); false, and the unit left where
    // it is, when there is none.
    bool AddUnit(CUnitBase& unit);
    // The unit on that cell, only if it exists and is empty.
    bool AddUnit(CUnitBase& unit, Vector2Int gridPosition);
    // Empties every cell of the team, removing their units' saved records.
    void RemoveUnits(ETeam team);
    // Every cell forgets its unit; the saved units stay.
    void ReleaseUnits();
    // No player cell is empty.
    bool IsGridOccupied() const { return GetFreePositions(ETeam::Player) == 0; }
    int GetFreePositions(ETeam team) const;

    // Starts dragging the unit of a tapped cell, outside a battle.
    void OnGridClick(CArenaGridElement& cell);
    bool IsMovementActive() const;

    // Player plates shown or hidden; enemy plates never show.
    void SetGraphics(bool state);
    // The merge highlight on every player cell holding a unit of that kind; None switches all off.
    void SetGraphicsMerge(EUnit unit);
    // Every selection highlight off, then, when state, on for the player cell nearest the point.
    void Select(const glm::vec3& worldPoint, bool state);

    CArena& Arena() const { return *arena; }
    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<CArenaGridElement*>& Elements() const { return grid; }

private:
    CArenaGridElement* MakeElement();

    CArena* arena = nullptr;
    std::vector<CArenaGridElement*> pool;  // spare cells
    std::vector<CArenaGridElement*> grid;  // row-major: x + y × width
    std::map<std::pair<int, int>, CArenaGridElement*> elements;
    int width = 0;
    int height = 0;
};
}  // namespace Pexora
