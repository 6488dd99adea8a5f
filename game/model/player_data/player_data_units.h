#pragma once

#include <optional>
#include <vector>

#include "engine/foundation/events/event.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/config_unit.h"
#include "game/model/config/ordered_dictionary.h"
#include "game/model/player_data/player_data_base.h"
#include "game/model/player_data/player_data_serialized.h"
#include "game/model/player_data/player_data_unit.h"
#include "game/model/systems/vector2_int.h"

namespace Pexora
{
// The saved units of both teams with their board cells and inventory slots, and the unit kinds the
// player has unlocked. The arena writes every buy, move, merge and removal here at once.
//
// Placement order: board cells x 0-3, for each x rows y 0-2; then inventory slots x 0-3, for each x
// rows y 0-4.
class CPlayerDataUnits final : public CPlayerDataBase<CPlayerDataUnitsSerialized>
{
public:
    static constexpr Vector2Int kBoardSize{4, 3};
    static constexpr Vector2Int kInventorySize{4, 5};
    // Player units allowed before and after the inventory drawer opens.
    static constexpr int kBoardCapacity = 12;
    static constexpr int kFullCapacity = 32;
    static constexpr int kInventoryOpensAtLevel = 7;
    static constexpr int kInitialCapacity = 25;
    // The unit key's z is Inventory.x × this + Inventory.y.
    static constexpr int kInventoryKeyFactor = 1000;
    static constexpr const char* kNotEnoughSpaceKey = "Generic.NotEnoughSpace";

    explicit CPlayerDataUnits(CPlayerData& data);

    VelmoEngine::CEvent<SUnit> OnUnitAdded;

    // False, and nothing changes, when a unit already stands under the unit's key. A player unit
    // unlocks its kind.
    bool AddUnit(const SUnit& unit);
    // A new player unit in the first free board cell, else the first free inventory slot; false
    // (logged) when every cell and slot is taken.
    bool AddUnit(EUnit type);
    bool AddUnitIntoInventory(EUnit type);
    // The first free inventory slot; (0, 0) when every slot is taken (check CanAddUnit first).
    Vector2Int GetInventoryPosition() const;
    void RemoveUnit(const SUnit& unit);
    // A unit equal to this one (kind, cell and slot) is saved.
    bool HasUnit(const SUnit& unit) const;
    // Both teams, in the order they were added.
    std::vector<SUnit> GetUnits() const;
    static Vector3Int GetUnitIndex(const SUnit& unit) { return GetUnitIndex(unit.Position, unit.Inventory); }
    static Vector3Int GetUnitIndex(Vector2Int position, Vector2Int inventory);
    // Whether requiredSpace more player units fit; a refusal shows the tooltip when asked.
    bool CanAddUnit(int requiredSpace, bool showTooltip) const;
    bool ContainsUnit(EUnit kind) const;
    const std::vector<EUnit>& GetUnlockedUnits() const { return unitSet; }
    // The unlocked kind of the highest rank, of any type for None; the rank-1 kind of the type when none.
    EUnit GetHighestUnit(EUnitType type) const;
    // Resolves the best and second-best placeholders of rewards into unlocked kinds.
    EUnit AdjustUnit(EUnit unit) const;
    const CConfigUnit* GetConfigUnit(EUnit unit) const;

    CPlayerDataUnitsSerialized Serialize() const override;
    // Kinds without a unit record are skipped with a log line; a player unit whose cell or slot is taken
    // moves to the next free place.
    void Deserialize(const CPlayerDataUnitsSerialized& record) override;

private:
    std::optional<Vector2Int> FindFreeBoardCell() const;
    std::optional<Vector2Int> FindFreeInventorySlot() const;
    bool IsKnownUnit(EUnit kind) const;

    COrderedDictionary<Vector3Int, SUnit> unitsDb;
    // Unlocked kinds in the order they were unlocked.
    std::vector<EUnit> unitSet;
};
}  // namespace Pexora
