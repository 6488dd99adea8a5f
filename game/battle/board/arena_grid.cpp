/*
 * Lays out the board's cells and answers where units may stand. GenerateGrid puts the same cell
 * pointers into the row-major grid vector and the elements map; Release empties both and keeps the
 * cells in pool for the next layout. Init has to run before taps arrive, since OnGridClick reaches
 * the battle state and the drag control through arena. Units come and go through the cells, whose
 * SetUnit and ClearUnit also edit the save.
 */
#include "game/battle/board/arena_grid.h"

#include <limits>

#include <glm/geometric.hpp>

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/battle/board/arena_movement.h"
#include "game/battle/units/unit_base.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace Pexora
{
namespace
{
float SquaredDistance(const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}
}  // namespace

CArenaGrid::CArenaGrid()
{
    pool.reserve(kInitialCapacity);
}

void CArenaGrid::Init(CArena& owner)
{
    arena = &owner;
    GenerateGrid(owner.gridWidth, owner.gridHeight);
}

// Release runs first because it walks the old grid to refill the pool; resizing before it would
// lose those cells. A cell that cannot be made leaves a null slot in grid and no entry in
// elements, so the other cells keep their indices and loops over grid have to test for null.
void CArenaGrid::GenerateGrid(int newWidth, int newHeight)
{
    Release();
    width = newWidth;
    height = newHeight;
    grid.assign(static_cast<size_t>(width * height), nullptr);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            CArenaGridElement* cell = nullptr;
            if (!pool.empty())
            {
                cell = pool.back();
                pool.pop_back();
                cell->Object().SetActive(true);
            }
            else
            {
                cell = MakeElement();
            }
            if (cell == nullptr)
                continue;
            cell->SetPosition(x, y, width, height);
            grid[static_cast<size_t>(x + y * width)] = cell;
            elements[{x, y}] = cell;
            // Integer division gives the middle row of an odd height to the enemy: with height 5,
            // 5 / 2 = 2, so rows 0 and 1 are the player's and rows 2 to 4 the enemy's.
            cell->SetTeam(y < height / 2 ? ETeam::Player : ETeam::Enemy);
        }
    }
}

void CArenaGrid::Release()
{
    // Spare cells are hidden, so neither they nor their tap colliders count until they are laid again.
    for (CArenaGridElement* cell : grid)
    {
        if (cell == nullptr)
            continue;
        cell->Object().SetActive(false);
        pool.push_back(cell);
    }
    grid.clear();
    elements.clear();
}

CArenaGridElement* CArenaGrid::MakeElement()
{
    CArenaGridElement* cell = World().InstantiateWith<CArenaGridElement>(kCellTemplate, &Object());
    if (cell == nullptr)
    {
        Platform::CLog::Error(Platform::Format("Cell template {0} not found", kCellTemplate), &Object());
        return nullptr;
    }
    cell->Init(*this);
    return cell;
}

CArenaGridElement* CArenaGrid::GetElement(Vector2Int gridPosition) const
{
    const auto found = elements.find({gridPosition.x, gridPosition.y});
    return found != elements.end() ? found->second : nullptr;
}

// The distance counts y too, so a point high above the ground finds no cell. On a 5 × 6 board cell
// (0, 0) is centred at (-4, 0, -5); the point (-3.2, 0, -5) is 0.64 from it and 1.44 from its
// neighbour at x = -2, so (0, 0) wins.
CArenaGridElement* CArenaGrid::GetElement(const glm::vec3& worldPoint) const
{
    CArenaGridElement* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (CArenaGridElement* cell : grid)
    {
        if (cell == nullptr)
            continue;
        const float distance = SquaredDistance(cell->Position, worldPoint);
        if (distance < kCellReachSquared && distance < best)
        {
            best = distance;
            nearest = cell;
        }
    }
    return nearest;
}

CArenaGridElement* CArenaGrid::GetFreeElement(ETeam team) const
{
    if (team == ETeam::Enemy)
    {
        // Walking backwards begins at the last column of the back row.
        for (auto it = grid.rbegin(); it != grid.rend(); ++it)
            if (*it != nullptr && (*it)->Unit() == nullptr && (*it)->Team == ETeam::Enemy)
                return *it;
        return nullptr;
    }
    for (CArenaGridElement* cell : grid)
        if (cell != nullptr && cell->Unit() == nullptr && cell->Team == team)
            return cell;
    return nullptr;
}

CArenaGridElement* CArenaGrid::GetFreeBossElement() const
{
    // The last index less one row is the last column of the second row from the back, and width /
    // 2 further steps reach its middle. On a 5 × 6 board 30 - 5 - 1 - 2 = 22, column 2 of row 4.
    const int index = static_cast<int>(grid.size()) - width - 1 - width / 2;
    // A board of one row gives a negative index and falls through to the ordinary enemy search.
    if (index >= 0 && index < static_cast<int>(grid.size()))
        if (CArenaGridElement* cell = grid[static_cast<size_t>(index)];
            cell != nullptr && cell->Unit() == nullptr)
            return cell;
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

void CArenaGrid::RemoveUnits(ETeam team)
{
    for (CArenaGridElement* cell : grid)
        if (cell != nullptr && cell->Team == team)
            cell->ClearUnit();
}

void CArenaGrid::ReleaseUnits()
{
    for (CArenaGridElement* cell : grid)
        if (cell != nullptr)
            cell->ReleaseUnit();
}

int CArenaGrid::GetFreePositions(ETeam team) const
{
    int count = 0;
    for (const CArenaGridElement* cell : grid)
        if (cell != nullptr && cell->Team == team && cell->Unit() == nullptr)
            ++count;
    return count;
}

void CArenaGrid::OnGridClick(CArenaGridElement& cell)
{
    if (arena->LevelController().IsBattleActive())
        return;
    // The pointer is kept because the cell is emptied below, and MoveUnit must come before that
    // since it reads the unit from the cell. Emptying removes the saved record, so a board unit
    // has none while it is dragged. The highlight comes last, so the cell just left does not light
    // up.
    CUnitBase* unit = cell.Unit();
    arena->Movement().MoveUnit(cell);
    cell.SetUnit(nullptr);
    SetGraphicsMerge(unit->Config().Id());
}

bool CArenaGrid::IsMovementActive() const
{
    return arena->Movement().IsActive();
}

void CArenaGrid::SetGraphics(bool state)
{
    for (CArenaGridElement* cell : grid)
        if (cell != nullptr)
            cell->SetState(state && cell->Team == ETeam::Player);
}

void CArenaGrid::SetGraphicsMerge(EUnit unit)
{
    for (CArenaGridElement* cell : grid)
    {
        if (cell == nullptr)
            continue;
        const CUnitBase* standing = cell->Unit();
        cell->SetMerge(unit != EUnit::None && standing != nullptr &&
                       standing->Blackboard().Team == ETeam::Player && standing->Config().Id() == unit);
    }
}

void CArenaGrid::Select(const glm::vec3& worldPoint, bool state)
{
    for (CArenaGridElement* cell : grid)
        if (cell != nullptr)
            cell->SetSelected(false);
    if (!state)
        return;
    // Cell centres lie at y = 0, so dropping the height measures in the ground plane.
    CArenaGridElement* cell = GetElement(glm::vec3(worldPoint.x, 0.0f, worldPoint.z));
    if (cell != nullptr && cell->Team == ETeam::Player)
        cell->SetSelected(true);
}
}  // namespace Pexora
