#include <algorithm>
#include <vector>

#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/time.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

// The repair of a record of an older format, or of one that failed the version check.
namespace Pexora
{
namespace
{
// Moves along the inventory slots in placement order: rows y of x 0, then of x 1, ...
class CInventoryCursor
{
public:
    bool IsFull() const { return slot.x >= CPlayerDataUnits::kInventorySize.x; }
    Vector2Int Take()
    {
        const Vector2Int taken = slot;
        if (++slot.y >= CPlayerDataUnits::kInventorySize.y)
            slot = {slot.x + 1, 0};
        return taken;
    }

private:
    Vector2Int slot{0, 0};
};
}  // namespace

bool CPlayerDataManager::ValidateSave(CPlayerDataSerialized& record) const
{
    using Platform::CLog;
    using Platform::Format;
    if (record.Profile.PlayerGeneratedTime == 0)
        record.Profile.PlayerGeneratedTime = CTime::GetTime();
    if (record.Progress.Level == 0 || record.Progress.TutorialState <= ETutorialState::PlayThirdLevel)
    {
        CLog::Warning(Format("The old save is at level {0} and tutorial step {1}, too early to keep",
                             record.Progress.Level, ToInt(record.Progress.TutorialState)));
        return false;
    }

    std::vector<SUnitSerialized>& units = record.Units.Units;
    const auto unknown = std::remove_if(units.begin(), units.end(),
                                        [this](const SUnitSerialized& unit)
                                        { return resources.Units().GetConfig(unit.Unit, false) == nullptr; });
    if (unknown != units.end())
    {
        CLog::Warning(Format("The old save holds {0} unit(s) of unknown kinds; they are skipped",
                             std::distance(unknown, units.end())));
        units.erase(unknown, units.end());
    }

    std::vector<Vector2Int> boardPositions;
    CInventoryCursor inventory;
    int meleeSum = 0;
    int rangedSum = 0;
    for (SUnitSerialized& unit : units)
    {
        if (unit.Team != ETeam::Player)
        {
            unit.Inventory = SUnit::kOnBoard;
            continue;
        }
        const bool taken =
            std::find(boardPositions.begin(), boardPositions.end(), unit.Position) != boardPositions.end();
        if (!taken)
        {
            unit.Inventory = SUnit::kOnBoard;
            boardPositions.push_back(unit.Position);
        }
        else if (inventory.IsFull())
        {
            CLog::Warning("The old save holds more player units than the board and the inventory take");
            return false;
        }
        else
            unit.Inventory = inventory.Take();

        const CConfigUnit* config = resources.Units().GetConfig(unit.Unit, false);
        (config->Type() == EUnitType::Melee ? meleeSum : rangedSum) += config->GetMergeCount();
    }

    // Only the player's units tell a usable save: the enemies are cleared after every victory, so a save
    // made then holds none.
    if (meleeSum + rangedSum == 0)
    {
        CLog::Warning("The old save holds no player unit");
        return false;
    }
    if (record.Progress.BoughtUnitsMelee == 0)
        record.Progress.BoughtUnitsMelee = meleeSum;
    if (record.Progress.BoughtUnitsRange == 0)
        record.Progress.BoughtUnitsRange = rangedSum;

    // Fresh challenges are drawn at this start.
    record.Challenges.DailyChallenges.clear();
    record.Challenges.NextReset = 0;
    return true;
}
}  // namespace Pexora
