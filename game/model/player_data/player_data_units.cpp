/*
 * Stores the units of both teams under a key made of board cell and inventory slot, so one place
 * holds one unit. New units, whether bought by kind or read from a save, go through AddUnit(const
 * SUnit&), which refuses a taken key, unlocks the kind for the player and raises OnUnitAdded. The
 * list of unlocked kinds is kept apart from the units and outlives them, since RemoveUnit leaves
 * it alone. Free places are found by scanning the stored units, so there is no separate occupancy
 * state to keep in step.
 */
#include "game/model/player_data/player_data_units.h"

#include <algorithm>

#include "game/model/config/resources.h"
#include "game/model/player_data/player_data.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Pexora
{
CPlayerDataUnits::CPlayerDataUnits(CPlayerData& data) : CPlayerDataBase(data), unitsDb(kInitialCapacity) {}

bool CPlayerDataUnits::AddUnit(const SUnit& unit)
{
    if (!unitsDb.TryAdd(GetUnitIndex(unit), unit))
        return false;
    // Enemy units unlock nothing, and the ContainsUnit test keeps the unlocked list free of
    // duplicates.
    if (unit.Team() == ETeam::Player && !ContainsUnit(unit.Unit()))
        unitSet.push_back(unit.Unit());
    OnUnitAdded.Invoke(unit);
    return true;
}

bool CPlayerDataUnits::AddUnit(EUnit type)
{
    if (const std::optional<Vector2Int> cell = FindFreeBoardCell())
        return AddUnit(SUnit(type, ETeam::Player, *cell));
    return AddUnitIntoInventory(type);
}

bool CPlayerDataUnits::AddUnitIntoInventory(EUnit type)
{
    const std::optional<Vector2Int> slot = FindFreeInventorySlot();
    if (!slot)
    {
        Platform::CLog::Warning(Platform::Format(
            "No free board cell or inventory slot for {0}; the unit is not added", EnumName(type)));
        return false;
    }
    // Units in the inventory share cell (0, 0); the slot part of the key tells them apart from
    // each other and from a unit standing on that cell.
    return AddUnit(SUnit(type, ETeam::Player, Vector2Int{0, 0}, *slot));
}

Vector2Int CPlayerDataUnits::GetInventoryPosition() const
{
    return FindFreeInventorySlot().value_or(Vector2Int{0, 0});
}

void CPlayerDataUnits::RemoveUnit(const SUnit& unit)
{
    // The key leaves out the kind, so whatever unit stands at this cell and slot is removed.
    unitsDb.Remove(GetUnitIndex(unit));
}

bool CPlayerDataUnits::HasUnit(const SUnit& unit) const
{
    const SUnit* saved = unitsDb.Find(GetUnitIndex(unit));
    // A unit of another kind may stand under the same key, hence the full comparison after the
    // lookup.
    return saved != nullptr && *saved == unit;
}

std::vector<SUnit> CPlayerDataUnits::GetUnits() const
{
    std::vector<SUnit> units;
    units.reserve(unitsDb.Count());
    for (const auto& [key, unit] : unitsDb)
        units.push_back(unit);
    return units;
}

Vector3Int CPlayerDataUnits::GetUnitIndex(Vector2Int position, Vector2Int inventory)
{
    // A board unit at (2, 1) has slot (-1, -1) and gets (2, 1, -1001); an inventory unit with cell
    // (0, 0) and slot (1, 2) gets (0, 0, 1002). Slot rows must stay below the factor for keys to
    // remain distinct.
    return {position.x, position.y, inventory.x * kInventoryKeyFactor + inventory.y};
}

bool CPlayerDataUnits::CanAddUnit(int requiredSpace, bool showTooltip) const
{
    const auto playerUnits =
        std::count_if(unitsDb.begin(), unitsDb.end(),
                      [](const auto& entry) { return entry.second.Team() == ETeam::Player; });
    // The full capacity is the 4 × 3 board plus the 4 × 5 inventory, 12 + 20 = 32. With 30 player
    // units at level 7, two more fit and three do not.
    const int capacity = data.Progress().Level() < kInventoryOpensAtLevel ? kBoardCapacity : kFullCapacity;
    const bool fits = capacity >= requiredSpace + static_cast<int>(playerUnits);
    if (!fits && showTooltip)
        VelmoEngine::CallHook(data.Hooks().ShowTooltip, kNotEnoughSpaceKey);
    return fits;
}

bool CPlayerDataUnits::ContainsUnit(EUnit kind) const
{
    return std::find(unitSet.begin(), unitSet.end(), kind) != unitSet.end();
}

EUnit CPlayerDataUnits::GetHighestUnit(EUnitType type) const
{
    const bool melee = type == EUnitType::None || type == EUnitType::Melee;
    EUnit best = melee ? EUnit::Melee_01 : EUnit::Range_01;
    EUnitRank bestRank = EUnitRank::None;
    for (const EUnit kind : unitSet)
    {
        const CConfigUnit* config = GetConfigUnit(kind);
        if (config == nullptr || (type != EUnitType::None && config->Type() != type))
            continue;
        // The comparison is strict, so among kinds of equal rank the one unlocked first wins.
        if (config->Rank() > bestRank)
        {
            best = kind;
            bestRank = config->Rank();
        }
    }
    return best;
}

EUnit CPlayerDataUnits::AdjustUnit(EUnit unit) const
{
    if (unit == EUnit::Special_01_BestPlayerUnit)
        return GetHighestUnit(EUnitType::None);
    if (unit == EUnit::Special_02_SecondBestPlayerUnit)
    {
        const EUnit highest = GetHighestUnit(EUnitType::None);
        if (highest == EUnit::Melee_01 || highest == EUnit::Range_01)
            return highest;
        // Second best means the enum value one below the best, so this relies on EUnit numbering
        // the kinds of a type in rising rank. The two starting kinds return above, before the
        // subtraction.
        return static_cast<EUnit>(ToInt(highest) - 1);
    }
    return unit;
}

const CConfigUnit* CPlayerDataUnits::GetConfigUnit(EUnit unit) const
{
    return data.Resources().Units().GetConfig(unit);
}

CPlayerDataUnitsSerialized CPlayerDataUnits::Serialize() const
{
    CPlayerDataUnitsSerialized record;
    record.Units.reserve(unitsDb.Count());
    for (const auto& [key, unit] : unitsDb)
        record.Units.push_back(unit.Serialize());
    record.UnlockedUnits = unitSet;
    return record;
}

void CPlayerDataUnits::Deserialize(const CPlayerDataUnitsSerialized& record)
{
    using Platform::CLog;
    using Platform::Format;
    unitsDb.Clear();
    unitSet.clear();
    // Unlocked kinds are read before the units to keep their saved order; AddUnit then appends
    // just the kinds that the list lacks.
    for (const EUnit kind : record.UnlockedUnits)
    {
        if (!IsKnownUnit(kind))
            CLog::Warning(Format("The save unlocks unknown unit kind {0}; it is skipped", ToInt(kind)));
        else if (!ContainsUnit(kind))
            unitSet.push_back(kind);
    }
    for (const SUnitSerialized& stored : record.Units)
    {
        const SUnit unit(stored);
        // Checked before AddUnit, which would otherwise store the unit and unlock its unknown
        // kind.
        if (!IsKnownUnit(unit.Unit()))
        {
            CLog::Warning(Format("The save holds a unit of unknown kind {0}; it is skipped", unit.unit));
            continue;
        }
        if (AddUnit(unit))
            continue;
        if (unit.Team() != ETeam::Player)
        {
            CLog::Warning(Format("The save puts two units on one place; {0} is skipped", unit.ToString()));
            continue;
        }
        CLog::Warning(
            Format("The save puts two units on one place; {0} moves to a free place", unit.ToString()));
        // The search sees the units loaded so far, so the cell chosen here may belong to a later
        // record, which is then moved in its turn. With no place left, the unit is dropped with a
        // log line.
        AddUnit(unit.Unit());
    }
}

std::optional<Vector2Int> CPlayerDataUnits::FindFreeBoardCell() const
{
    for (int x = 0; x < kBoardSize.x; ++x)
        for (int y = 0; y < kBoardSize.y; ++y)
            if (!unitsDb.Contains(GetUnitIndex(Vector2Int{x, y}, SUnit::kOnBoard)))
                return Vector2Int{x, y};
    return std::nullopt;
}

std::optional<Vector2Int> CPlayerDataUnits::FindFreeInventorySlot() const
{
    // Compares the slot alone instead of looking up a key: ValidateSave assigns slots without
    // resetting Position, so a key built with cell (0, 0) would miss such units.
    const auto used = [this](Vector2Int slot)
    {
        return std::any_of(unitsDb.begin(), unitsDb.end(),
                           [slot](const auto& entry) { return entry.second.Inventory == slot; });
    };
    for (int x = 0; x < kInventorySize.x; ++x)
        for (int y = 0; y < kInventorySize.y; ++y)
            if (!used(Vector2Int{x, y}))
                return Vector2Int{x, y};
    return std::nullopt;
}

bool CPlayerDataUnits::IsKnownUnit(EUnit kind) const
{
    return data.Resources().Units().GetConfig(kind, false) != nullptr;
}
}  // namespace Pexora
