/*
 * Lays out the board's cells and answers which cell a unit, a grid position or a world point
 * belongs to. Init must come first, since it stores the arena and generates the board from its
 * size. The same cells are held twice, in a row-major list for scans and in a map for lookups by
 * position, and both are filled and cleared together. Cells from an earlier board go to a spare
 * pool and are reused.
 */
#include "game/battle/arena_grid.h"

#include <glm/geometric.hpp>

#include "game/battle/arena.h"
#include "game/battle/arena_grid_element.h"
#include "game/battle/unit_base.h"
#include "game/model/config_unit.h"
#include "game/model/layer.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace Pexora
{
namespace
{
constexpr size_t kInitialCells = 20;
}

void CArenaGrid::Init(CArena& owner)
{
    arena = &owner;
    pool.reserve(kInitialCells);
    GenerateGrid(owner.gridWidth, owner.gridHeight);
}

// Can be called again for another size: the old cells return to the pool first, and new ones are
// created only once the pool is empty.
void CArenaGrid::GenerateGrid(int newWidth, int newHeight)
{
    Release();
    width = newWidth;
    height = newHeight;
    grid.assign(static_cast<size_t>(width * height), nullptr);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            CArenaGridElement* cell = nullptr;
            if (!pool.empty())
            {
                cell = pool.back();
                pool.pop_back();
            }
            else
            {
                Platform::CObject& object = World().CreateObject("Cell", &Object());
                object.SetLayer(CLayer::Grid);
                cell = object.AddComponent<CArenaGridElement>();
                cell->Init(*this);
            }
            // A reused cell still has its old position and team, so both are set for new and
            // pooled cells alike.
            cell->SetPosition(x, y, width, height);
            // Integer halving gives the middle row of an odd board to the enemy: with height 5,
            // rows 0 and 1 are the player's and rows 2 to 4 the enemy's.
            cell->SetTeam(y < height / 2 ? ETeam::Player : ETeam::Enemy);
            grid[static_cast<size_t>(x + y * width)] = cell;
            elements[{x, y}] = cell;
        }
}

// Uses ReleaseUnit rather than ClearUnit, so tearing the board down leaves the units' saved
// records alone.
void CArenaGrid::Release()
{
    for (CArenaGridElement* cell : grid)
    {
        cell->ReleaseUnit();
        pool.push_back(cell);
    }
    grid.clear();
    elements.clear();
}

CArenaGridElement* CArenaGrid::GetElement(Vector2Int gridPosition) const
{
    const auto it = elements.find({gridPosition.x, gridPosition.y});
    return it != elements.end() ? it->second : nullptr;
}

CArenaGridElement* CArenaGrid::GetElement(const glm::vec3& worldPoint) const
{
    CArenaGridElement* nearest = nullptr;
    // Starting from the reach limit makes it the cut-off as well. The comparison is strict: an
    // offset of (0.9, 0, 0.9) gives 1.62 and hits, while a cell's exact corner gives 2.0 and does
    // not.
    float best = kCellReachSquared;
    for (CArenaGridElement* cell : grid)
    {
        const glm::vec3 offset = cell->Position - worldPoint;
        const float distance = glm::dot(offset, offset);
        if (distance < best)
        {
            nearest = cell;
            best = distance;
        }
    }
    return nearest;
}

CArenaGridElement* CArenaGrid::GetFreeElement(ETeam team) const
{
    if (team == ETeam::Enemy)
    {
        // The index is unsigned, so it is tested before it is decremented; this visits the last
        // cell down to 0 without wrapping, even on an empty grid.
        for (size_t i = grid.size(); i-- > 0;)
            if (grid[i]->Unit() == nullptr && grid[i]->Team == ETeam::Enemy)
                return grid[i];
        return nullptr;
    }
    for (CArenaGridElement* cell : grid)
        if (cell->Unit() == nullptr && cell->Team == team)
            return cell;
    return nullptr;
}

CArenaGridElement* CArenaGrid::GetFreeBossElement() const
{
    // On a 6 × 8 board this is 48 - 6 - 1 - 3 = 38, which is column 2 of row 6. A board of a
    // single row gives a negative index and takes the fallback.
    const int index = static_cast<int>(grid.size()) - width - 1 - width / 2;
    if (index >= 0 && grid[static_cast<size_t>(index)]->Unit() == nullptr)
        return grid[static_cast<size_t>(index)];
    return GetFreeElement(ETeam::Enemy);
}

CArenaGridElement* CArenaGrid::GetFreeElement(const CConfigUnit& config, ETeam team) const
{
    return config.Type() == EUnitType::Boss ? GetFreeBossElement() : GetFreeElement(team);
}

bool CArenaGrid::AddUnit(CUnitBase& unit)
{
    CArenaGridElement* cell = GetFreeElement(unit.Config(), unit.Blackboard().Team);
    if (cell == nullptr)
        return false;
    cell->SetUnit(&unit);
    return true;
}

bool CArenaGrid::AddUnit(CUnitBase& unit, Vector2Int gridPosition)
{
    CArenaGridElement* cell = GetElement(gridPosition);
    if (cell == nullptr || cell->Unit() != nullptr)
        return false;
    cell->SetUnit(&unit);
    return true;
}

void CArenaGrid::ReleaseUnits()
{
    for (CArenaGridElement* cell : grid)
        cell->ReleaseUnit();
}

int CArenaGrid::GetFreePositions(ETeam team) const
{
    int count = 0;
    for (const CArenaGridElement* cell : grid)
        if (cell->Unit() == nullptr && cell->Team == team)
            ++count;
    return count;
}
}  // namespace Pexora
