#pragma once

#include <functional>
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/foundation/events/event.h"
#include "game/battle/pools/pool_by_kind.h"
#include "game/battle/units/unit_queue.h"
#include "game/model/config/config_unit.h"
#include "game/model/player_data/player_data_enums.h"
#include "game/model/player_data/player_data_unit.h"
#include "platform/object/component.h"

namespace Pexora
{
class CArena;
class CUnitBase;

// Owner of every ant unit on the arena. It keeps one pool of ready units per kind, spawns units for a
// team onto the board, hands out units dragged from the inventory, merges two equal units, answers the
// battle's questions and steps every unit once per frame. Units are never destroyed during play.
class CUnitManager : public Platform::CComponent
{
public:
    using SpawnCallback = std::function<void(CUnitBase*)>;

    static constexpr int kPoolSize = 5;
    static constexpr int kBossPoolSize = 1;
    // Units made at once when a pool runs dry.
    static constexpr int kPoolGrowth = 2;
    static constexpr size_t kTeamCapacity = 50;
    static constexpr size_t kUnitCapacity = 100;
    // Where a unit taken out of the inventory waits, out of sight, until it is dropped. [Units: wu]
    static constexpr glm::vec3 kInventoryUnitPosition{0.0f, 0.0f, -20.0f};

    CUnitManager();

    // Raised when a unit joins the arena and when it goes back to its pool.
    VelmoEngine::CEvent<CUnitBase*> OnUnitChanged;
    // Raised by a dying unit.
    VelmoEngine::CEvent<CUnitBase*> OnUnitDeath;
    // Raised with the damage as dealt whenever a unit takes damage.
    VelmoEngine::CEvent<CUnitBase*, int> OnUnitDamaged;

    // Fills the pools: five units of each ordinary kind, one of each boss.
    void Init(CArena& owner);

    // A new unit of the kind for the team, put on the team's next free cell (a boss on the boss cell),
    // then onComplete. When the board has no free cell the unit is not spawned: a player unit goes into
    // the inventory instead when it has room, anything else is refused and logged. Null when no unit
    // stands on the board.
    CUnitBase* Spawn(EUnit type, ETeam team, const SpawnCallback& onComplete = nullptr);
    // A saved unit back on its saved cell; a unit whose cell is gone or taken is placed like a new one
    // and saved there.
    CUnitBase* Spawn(const SUnit& data);
    // A player unit of the kind for dragging out of the inventory; not on the board.
    CUnitBase* GetInventoryUnit(EUnit type);
    // Takes a unit off the arena and back into its pool; false (logged) for a unit not on the arena.
    bool Return(CUnitBase* unit);
    // The unit that two equal units become (both return to their pools), or null: different kinds, or
    // a kind without a next kind.
    CUnitBase* Merge(CUnitBase* first, CUnitBase* second);
    void StartBattle();
    // Every unit back into its pool.
    void Release();

    std::vector<CUnitBase*> GetUnits() const { return units; }
    // The team's units in play: alive, out of their pool and still of that team.
    int GetAliveUnits(ETeam team) const;
    // Whether the team has units on the arena, dead or alive.
    bool HasPlayerUnits() const;
    // The team's living unit nearest to the position; the first of equally near ones; null when none.
    CUnitBase* FindNearestUnit(const glm::vec3& position, ETeam team) const;
    // The share of the enemy line-up's strength destroyed, 0 to 1; 0 when there is no enemy unit.
    float ComputeLevelCompleteness() const;
    // The config of the player's highest-ranked unit on the arena, the rank-1 melee config when none.
    const CConfigUnit* GetBestPlayerUnit() const;

    CArena& Arena() const { return *arena; }
    // The pool of a kind, or null.
    const CUnitQueue* GetPool(EUnit type) const;

protected:
    void Tick() override;
    void OnTeardown() override;

private:
    void InitPool();
    CUnitBase* MakeUnit(EUnit type);
    void Prepare(CUnitBase& unit, ETeam team);
    void AddUnit(CUnitBase* unit);
    const std::vector<CUnitBase*>* TeamUnits(ETeam team) const;
    bool IsOnArena(const CUnitBase* unit) const;

    CPoolByKind<EUnit, CUnitBase> pools{[this](EUnit type) { return MakeUnit(type); }, kPoolGrowth};
    std::map<ETeam, std::vector<CUnitBase*>> teams;
    std::vector<CUnitBase*> units;
    CArena* arena = nullptr;
    int index = 0;
};
}  // namespace Pexora
