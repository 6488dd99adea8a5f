/*
 * Moves units between the pools and two lists kept in step: all units in play, and the same units
 * grouped by team. The ways in take a unit from its pool, set its team and file it through
 * AddUnit; Return and Release undo that. The board is a separate record, so a unit can be in play
 * without a cell, as inventory and merged units are when handed out. Init must run first, because
 * spawning reads the arena and the pools it sets up.
 */
#include "game/battle/units/unit_manager.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_services.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/battle/units/unit_base.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace Pexora
{
namespace
{
// How many units ahead of the updating one what it reads is asked for.
constexpr size_t kLookAhead = 4;
// Enemy units face the player's half.
const glm::quat kEnemyRotation = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));

// Keeps the order of the remaining items, and leaves the list as it is when the item is absent.
template <typename T>
void EraseFirst(std::vector<T>& list, const T& item)
{
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}
}  // namespace

CUnitManager::CUnitManager()
{
    units.reserve(kUnitCapacity);
}

void CUnitManager::Init(CArena& owner)
{
    arena = &owner;
    index = 0;
    InitPool();
}

CUnitBase* CUnitManager::Spawn(EUnit type, ETeam team, const SpawnCallback& onComplete)
{
    // An unknown kind is refused here, before the board, the inventory or the save is touched.
    if (!pools.Contains(type))
        return nullptr;
    const CConfigUnit* config = arena->Services().Resources().Units().GetConfig(type);
    if (config == nullptr)
        return nullptr;
    // The cell is checked before a unit leaves its pool, so a refusal has nothing to hand back.
    if (arena->Grid().GetFreeElement(*config, team) == nullptr)
    {
        CPlayerDataUnits& saved = arena->Services().PlayerData().Units();
        // The conditions run left to right: the inventory is changed only for a player unit that
        // has room there. An enemy unit, or a player unit the inventory does not take, falls
        // through to the error.
        if (team == ETeam::Player && saved.CanAddUnit(1, false) && saved.AddUnitIntoInventory(type))
        {
            Platform::CLog::Info(
                Platform::Format("The board is full: {0} went into the inventory", EnumName(type)));
            return nullptr;
        }
        Platform::CLog::Error(Platform::Format("No free cell for {0} of team {1}: the unit is not spawned",
                                               EnumName(type), EnumName(team)));
        return nullptr;
    }
    CUnitBase* unit = pools.Get(type);
    if (unit == nullptr)
        return nullptr;
    // AddUnit files the unit under the team on its blackboard, so the team has to be set before
    // it.
    Prepare(*unit, team);
    AddUnit(unit);
    // AddUnit has already raised OnUnitChanged by now, so its listeners run before the grid places
    // the unit; onComplete runs after.
    arena->Grid().AddUnit(*unit);
    if (onComplete)
        onComplete(unit);
    return unit;
}

CUnitBase* CUnitManager::Spawn(const SUnit& data)
{
    if (!pools.Contains(data.Unit()))
        return nullptr;
    const CArenaGridElement* cell = arena->Grid().GetElement(data.Position);
    if (cell == nullptr || cell->Unit() != nullptr)
    {
        // The save names a cell this board lacks or that another unit holds: the unit moves and is
        // saved again where it lands, rather than standing off the board unsaved.
        Platform::CLog::Warning(
            Platform::Format("Saved unit {0} cannot stand on its cell {1}; placing it anew", data.ToString(),
                             ToText(data.Position)));
        // The old record goes first, because the unit will not stand on that cell. On a full board
        // the plain Spawn may then put a player unit into the inventory and return null.
        arena->Services().PlayerData().Units().RemoveUnit(data);
        return Spawn(data.Unit(), data.Team());
    }
    CUnitBase* unit = pools.Get(data.Unit());
    if (unit == nullptr)
        return nullptr;
    Prepare(*unit, data.Team());
    AddUnit(unit);
    arena->Grid().AddUnit(*unit, data.Position);
    return unit;
}

CUnitBase* CUnitManager::GetInventoryUnit(EUnit type)
{
    CUnitBase* unit = pools.Get(type);
    if (unit == nullptr)
        return nullptr;
    Prepare(*unit, ETeam::Player);
    // The waiting position is set before AddUnit, so listeners to OnUnitChanged already find the
    // unit there. It gets no cell but counts as one of the player's units from now on.
    unit->SetPosition(kInventoryUnitPosition);
    AddUnit(unit);
    return unit;
}

bool CUnitManager::Return(CUnitBase* unit)
{
    if (!IsOnArena(unit))
    {
        // Already back in its pool: a second return would hand the one object out twice.
        Platform::CLog::Error(Platform::Format("Unit {0} is not on the arena and cannot be returned again",
                                               EnumName(unit->Config().Id())));
        return false;
    }
    EraseFirst(units, unit);
    // The blackboard's team picks the list, so it must still be the team the unit was added under.
    // Using find avoids creating an empty list for a team that has none.
    if (const auto team = teams.find(unit->Blackboard().Team); team != teams.end())
        EraseFirst(team->second, unit);
    // The unit has left both lists before the pool takes it and the event is raised, so listeners
    // that query the manager no longer find it.
    pools.Return(unit->Config().Id(), unit);
    OnUnitChanged.Invoke(unit);
    return true;
}

CUnitBase* CUnitManager::Merge(CUnitBase* first, CUnitBase* second)
{
    if (first == nullptr || second == nullptr || first->Config().Id() != second->Config().Id())
        return nullptr;
    if (!IsOnArena(first) || !IsOnArena(second))
    {
        Platform::CLog::Error(Platform::Format("A {0} to merge is not on the arena; nothing is merged",
                                               EnumName(first->Config().Id())));
        return nullptr;
    }
    // The result is fetched before the two sources are returned, so when there is no next kind
    // both stay in play untouched.
    CUnitBase* merged = pools.Get(first->Config().MergeUnit());
    if (merged == nullptr)
        return nullptr;
    merged->SetTeam(ETeam::Player);
    Return(first);
    Return(second);
    // Only the lists learn of the merged unit here; giving it a cell is left to the caller.
    AddUnit(merged);
    return merged;
}

void CUnitManager::StartBattle()
{
    for (CUnitBase* unit : units)
        unit->StartBattle();
}

void CUnitManager::Release()
{
    // The lists are cleared only after the loop, since erasing inside it would invalidate the
    // iteration. Unlike in Return, listeners therefore run while the unit is still listed.
    for (CUnitBase* unit : units)
    {
        pools.Return(unit->Config().Id(), unit);
        OnUnitChanged.Invoke(unit);
    }
    // The team entries stay in the map with empty lists, which is why HasPlayerUnits tests for an
    // empty list as well as a missing one.
    for (auto& [team, list] : teams)
        list.clear();
    units.clear();
}

int CUnitManager::GetAliveUnits(ETeam team) const
{
    const std::vector<CUnitBase*>* list = TeamUnits(team);
    if (list == nullptr)
        return 0;
    // Only units in play count: one left in a list after it went back to its pool (or was handed out to
    // the other team) would keep the battle from ever ending.
    return static_cast<int>(std::count_if(list->begin(), list->end(),
                                          [team](const CUnitBase* unit)
                                          {
                                              const CUnitBlackboard& blackboard = unit->Blackboard();
                                              return !blackboard.IsDead && blackboard.IsActive &&
                                                     blackboard.Team == team;
                                          }));
}

bool CUnitManager::HasPlayerUnits() const
{
    const std::vector<CUnitBase*>* list = TeamUnits(ETeam::Player);
    return list != nullptr && !list->empty();
}

CUnitBase* CUnitManager::FindNearestUnit(const glm::vec3& position, ETeam team) const
{
    const std::vector<CUnitBase*>* list = TeamUnits(team);
    if (list == nullptr)
        return nullptr;
    CUnitBase* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (CUnitBase* unit : *list)
    {
        if (unit->Blackboard().IsDead)
            continue;
        const glm::vec3 offset = unit->Blackboard().Position - position;
        // The squared distance orders units just as the real one does and saves a square root: an
        // offset of (3, 0, 4) gives 25 rather than 5.
        const float distance = glm::dot(offset, offset);
        if (nearest == nullptr || distance < best)
        {
            nearest = unit;
            best = distance;
        }
    }
    return nearest;
}

float CUnitManager::ComputeLevelCompleteness() const
{
    const std::vector<CUnitBase*>* enemies = TeamUnits(ETeam::Enemy);
    if (enemies == nullptr)
        return 0.0f;
    float total = 0.0f;
    float remaining = 0.0f;
    for (const CUnitBase* unit : *enemies)
    {
        // Each enemy weighs as much as its merge count. With counts 1 and 4, the first dead and
        // the second at half health, the total is 5, the remainder 2 and the result 1 - 2/5 = 0.6.
        const auto mergeCount = static_cast<float>(unit->Config().GetMergeCount());
        total += mergeCount;
        if (!unit->Blackboard().IsDead)
            remaining += unit->Health().GetHealthPercentage() * mergeCount;
    }
    // Against no enemy strength nothing was destroyed.
    if (total <= 0.0f)
        return 0.0f;
    return std::clamp(1.0f - remaining / total, 0.0f, 1.0f);
}

const CConfigUnit* CUnitManager::GetBestPlayerUnit() const
{
    // The melee config is the starting value and only a strictly higher rank replaces it, so a
    // player unit of equal rank does not change the answer.
    const CConfigUnit* best = arena->Services().Resources().Units().GetConfig(EUnit::Melee_01);
    for (const CUnitBase* unit : units)
        if (unit->Blackboard().Team == ETeam::Player &&
            (best == nullptr || ToInt(unit->Config().Rank()) > ToInt(best->Rank())))
            best = &unit->Config();
    return best;
}

const CUnitQueue* CUnitManager::GetPool(EUnit type) const
{
    return pools.Find(type);
}

void CUnitManager::Tick()
{
    // Units added during the pass wait for the next frame.
    const size_t count = units.size();
    // The second bound ends the pass early when units returned during it have shortened the list.
    for (size_t i = 0; i < count && i < units.size(); ++i)
    {
        // Fields are requested eight units ahead and the update data four ahead. At i = 0 these
        // are units 8 and 4, so a unit's fields are requested four steps before its update data.
        if (i + 2 * kLookAhead < units.size())
            units[i + 2 * kLookAhead]->PrefetchFields();
        if (i + kLookAhead < units.size())
            units[i + kLookAhead]->PrefetchUpdate();
        units[i]->UpdateUnit();
    }
}

void CUnitManager::OnTeardown()
{
    OnUnitChanged.RemoveAllListeners();
    OnUnitDeath.RemoveAllListeners();
    OnUnitDamaged.RemoveAllListeners();
}

void CUnitManager::InitPool()
{
    for (const CConfigUnit* config : arena->Services().Resources().Units().GetAllConfigs())
        pools.AddKind(config->Id(), config->Type() == EUnitType::Boss ? kBossPoolSize : kPoolSize);
}

// The pools call this to make their units; null means the kind has no config, no usable template
// or a failed Init.
CUnitBase* CUnitManager::MakeUnit(EUnit type)
{
    const CConfigUnit* config = arena->Services().Resources().Units().GetConfig(type);
    if (config == nullptr)
        return nullptr;
    CUnitBase* unit = World().InstantiateWith<CUnitBase>(config->Prefab(), &Object());
    if (unit == nullptr)
    {
        Platform::CLog::Error(Platform::Format("Unit template {0} of {1} is missing or has no unit",
                                               config->Prefab(), EnumName(type)));
        return nullptr;
    }
    // The number is used up even when Init fails, so numbers are not reused but may have gaps. The
    // failed object is destroyed so that no half-initialised unit reaches a pool.
    if (!unit->Init(*this, *config, index++))
    {
        World().Destroy(&unit->Object());
        return nullptr;
    }
    return unit;
}

void CUnitManager::Prepare(CUnitBase& unit, ETeam team)
{
    unit.SetTeam(team);
    // The quaternion takes w first, so the player's value is no rotation at all. It is set for
    // both sides because a pooled unit may have last faced the other way.
    unit.SetRotation(team == ETeam::Player ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : kEnemyRotation);
}

void CUnitManager::AddUnit(CUnitBase* unit)
{
    // A team's list is created with its first unit, and only then is its capacity reserved.
    auto [team, added] = teams.try_emplace(unit->Blackboard().Team);
    if (added)
        team->second.reserve(kTeamCapacity);
    team->second.push_back(unit);
    units.push_back(unit);
    OnUnitChanged.Invoke(unit);
}

bool CUnitManager::IsOnArena(const CUnitBase* unit) const
{
    // Only pointers are compared, so the unit itself is not read.
    return std::find(units.begin(), units.end(), unit) != units.end();
}

// Null until the team has had its first unit; callers must check for it.
const std::vector<CUnitBase*>* CUnitManager::TeamUnits(ETeam team) const
{
    const auto it = teams.find(team);
    return it != teams.end() ? &it->second : nullptr;
}
}  // namespace Pexora
