/*
 * Checks the loaded config tables for missing records and broken links between them, and throws
 * CConfigDataError at the first problem. ValidateConfigTables builds a CValidator over the tables
 * and the feature configs and calls Run. Run first requires the records that must exist by id,
 * then follows what records name in other tables: sounds, units, merges, projectiles and states.
 * The checks only read the tables and none relies on an earlier one having passed, so their order
 * decides only which problem is reported first.
 */
#include "game/root/config_data_validator.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>

#include "game/battle/units/states/unit_states.h"
#include "game/model/config/config_files.h"
#include "game/model/config/config_reader.h"
#include "game/model/config/loaded_config_tables.h"

namespace Pexora
{
namespace
{
// Melee and Range units must each fill ranks 1 to 20 without a gap; higher ranks are not required.
constexpr int kHighestRank = 20;
// Pairs of a challenge type, as a number, and the fewest records the table must hold of it: 1, 2
// and 1 here.
constexpr int kMinimumChallenges[][2] = {{ToInt(EDailyChallengeType::Mandatory), 1},
                                         {ToInt(EDailyChallengeType::Medium), 2},
                                         {ToInt(EDailyChallengeType::Low), 1}};

// Sounds that the game plays by id; ambience and unit loops are checked where records name them.
constexpr EAudio kSoundsPlayedByGame[] = {
    EAudio::Click,           EAudio::Lose,       EAudio::Win,       EAudio::Coins,
    EAudio::DeathAnt,        EAudio::HitAnt,     EAudio::ShotAnt,   EAudio::StepAnt,
    EAudio::LuckyWheelClick, EAudio::Merge,      EAudio::NewAnt,    EAudio::Puff,
    EAudio::Upgrade,         EAudio::BalloonAnt, EAudio::TrioInOne, EAudio::Whoosh,
    EAudio::AmbientMenuMusic};

// For problems of a whole table. The throw ends the run, so only the first problem found is
// reported.
[[noreturn]] void Fail(const char* file, const std::string& what)
{
    throw CConfigDataError(Platform::Format("{0}: {1}", file, what));
}

[[noreturn]] void FailRecord(const char* file, const VelmoEngine::CConfigAsset& record,
                             const std::string& what)
{
    throw CConfigDataError(Platform::Format("{0}: record {1}: {2}", file, record.name, what));
}

// Scans the table from the start and returns a pointer that the table still owns, or null when no
// record has the id. With two records of one id the first is found.
template <typename T>
const T* Find(const TRecords<T>& records, typename T::IdType id)
{
    for (const auto& record : records)
        if (record->Id() == id)
            return record.get();
    return nullptr;
}

template <typename T>
void Require(const TRecords<T>& records, const char* file, std::initializer_list<typename T::IdType> ids)
{
    for (auto id : ids)
        if (Find(records, id) == nullptr)
            Fail(file, Platform::Format("the record {0} is missing", EnumName(id)));
}

// Walks the enum rather than the table, so a new enum member needs a record too; a member with the
// value 0 is exempt.
template <typename T>
void RequireAllMembers(const TRecords<T>& records, const char* file)
{
    for (const auto& entry : EnumEntries<typename T::IdType>())
        if (ToInt(entry.Value) != 0 && Find(records, entry.Value) == nullptr)
            Fail(file, Platform::Format("the record {0} is missing", entry.Name));
}

template <typename T>
void RequireRecords(const TRecords<T>& records, const char* file)
{
    if (records.empty())
        Fail(file, "the table has no records");
}

// Lives for one Run call and holds only references, so the tables and features must outlive it.
class CValidator
{
public:
    CValidator(const SLoadedConfigTables& tables, const SFeatureConfigs& features)
        : m_tables(tables), m_features(features)
    {
    }

    void Run() const
    {
        Require(m_tables.GameSystems, ConfigFiles::GameSystems,
                {EGameSystemType::World, EGameSystemType::Arena});
        RequireAllMembers(m_tables.Currencies, ConfigFiles::Currencies);
        RequireAllMembers(m_tables.Statistics, ConfigFiles::Statistics);
        RequireAllMembers(m_tables.ParticleSystems, ConfigFiles::ParticleSystems);
        RequireAllMembers(m_tables.UnitTypes, ConfigFiles::UnitTypes);
        // Require takes a braced list and not an array, so the ids go in one at a time.
        for (EAudio sound : kSoundsPlayedByGame)
            Require(m_tables.AudioClips, ConfigFiles::AudioClips, {sound});
        Require(m_tables.Rewards, ConfigFiles::Rewards, {EReward::UnlockedUnit, EReward::NoAds});
        RequireAllMembers(m_tables.Worlds, ConfigFiles::Worlds);
        RequireAllMembers(m_tables.Upgrades, ConfigFiles::Upgrades);
        RequireAllMembers(m_tables.DailyRewards, ConfigFiles::DailyRewards);
        RequireRecords(m_tables.Levels, ConfigFiles::Levels);
        RequireRecords(m_tables.Bosses, ConfigFiles::Bosses);
        CheckArenas();
        CheckUnits();
        CheckBosses();
        CheckLineUps();
        CheckChallenges();
        CheckRewardUnits();
    }

private:
    void RequireSound(const char* file, const VelmoEngine::CConfigAsset& record, EAudio sound) const
    {
        // EAudio::None means no sound and passes; any other id needs a record.
        if (sound != EAudio::None && Find(m_tables.AudioClips, sound) == nullptr)
            FailRecord(file, record,
                       Platform::Format("the sound {0} has no record in {1}", EnumName(sound),
                                        ConfigFiles::AudioClips));
    }

    // A unit that a record hands out or spawns; the placeholders stand for the player's own units.
    void RequireUnit(const char* file, const std::string& place, EUnit unit, bool allowPlaceholders) const
    {
        const bool placeholder =
            unit == EUnit::Special_01_BestPlayerUnit || unit == EUnit::Special_02_SecondBestPlayerUnit;
        // Without allowPlaceholders a placeholder goes on to the lookup like any other unit and
        // needs a record of its own. EUnit::None has no exemption either.
        if (placeholder && allowPlaceholders)
            return;
        if (Find(m_tables.Units, unit) == nullptr)
            Fail(file, Platform::Format("{0}: the unit {1} has no record in {2}", place, EnumName(unit),
                                        ConfigFiles::Units));
    }

    void CheckArenas() const
    {
        bool openAtStart = false;
        for (const auto& arena : m_tables.Arenas)
        {
            // One arena of level 1 or lower is enough: levels 1, 5 and 10 pass, 5 and 10 alone
            // fail, and so does an empty table.
            openAtStart = openAtStart || arena->Level() <= 1;
            RequireSound(ConfigFiles::Arenas, *arena, arena->AmbientAudio());
        }
        if (!openAtStart)
            Fail(ConfigFiles::Arenas, "no arena is open at level 1");
    }

    void CheckUnits() const
    {
        // Holds every unit, whatever its type, so two bosses of the same rank clash just as two
        // melee units do. The map must be complete before the rank loop below reads it.
        std::map<std::pair<EUnitType, EUnitRank>, const CConfigUnit*> byRank;
        for (const auto& unit : m_tables.Units)
        {
            // emplace keeps the entry already there, so on a clash it->second is the earlier
            // record, which the message names.
            const auto [it, added] = byRank.emplace(std::pair{unit->Type(), unit->Rank()}, unit.get());
            if (!added)
                FailRecord(ConfigFiles::Units, *unit,
                           Platform::Format("{0} {1} is already record {2}", EnumName(unit->Type()),
                                            EnumName(unit->Rank()), it->second->name));
        }
        for (EUnitType type : {EUnitType::Melee, EUnitType::Range})
            for (int rank = 1; rank <= kHighestRank; ++rank)
                if (!byRank.contains({type, static_cast<EUnitRank>(rank)}))
                    Fail(ConfigFiles::Units,
                         Platform::Format("no {0} unit of rank {1}", EnumName(type), rank));
        for (const auto& unit : m_tables.Units)
            CheckIdMatchesRank(*unit);
        for (const auto& unit : m_tables.Units)
        {
            CheckMerge(*unit);
            CheckStates(*unit);
            RequireSound(ConfigFiles::Units, *unit, unit->SoundAmbient());
        }
    }

    // Offers and rewards step through ranks by id (the next rank is id + 1).
    void CheckIdMatchesRank(const CConfigUnit& unit) const
    {
        // Types other than Melee and Range return below before any comparison: this rule does not
        // bind their ids.
        int firstId = 0;
        if (unit.Type() == EUnitType::Melee)
            firstId = ToInt(EUnit::Melee_01);
        else if (unit.Type() == EUnitType::Range)
            firstId = ToInt(EUnit::Range_01);
        else
            return;
        // Rank 1 gives the first id itself and rank 3 gives firstId + 2, so the ids of a type must
        // run without gaps in EUnit.
        const auto expected = static_cast<EUnit>(firstId + ToInt(unit.Rank()) - 1);
        if (unit.Id() != expected)
            FailRecord(ConfigFiles::Units, unit,
                       Platform::Format("a {0} unit of {1} must have the id {2}", EnumName(unit.Type()),
                                        EnumName(unit.Rank()), EnumName(expected)));
    }

    void CheckMerge(const CConfigUnit& unit) const
    {
        // None ends the merge chain. Otherwise a unit of rank 4 must name one of rank 5 and its
        // own type; as the rank rises by one each time, merges can never form a circle.
        if (unit.MergeUnit() == EUnit::None)
            return;
        const CConfigUnit* merged = Find(m_tables.Units, unit.MergeUnit());
        if (merged == nullptr || merged->Type() != unit.Type() ||
            ToInt(merged->Rank()) != ToInt(unit.Rank()) + 1)
            FailRecord(ConfigFiles::Units, unit,
                       Platform::Format("mergeUnit {0} is not the next rank of the same type",
                                        EnumName(unit.MergeUnit())));
    }

    // Every state a battle can take the unit into must be there, or the unit would stand stuck: it
    // starts in Idle, goes on to its nextStates and the states' own transitions, and can always die.
    void CheckStates(const CConfigUnit& unit) const
    {
        // Filled completely before the transitions are checked, since a state may go on to one
        // listed after it.
        std::set<EUnitState> present;
        for (const SUnitStateConfig& state : unit.States())
        {
            if (!HasUnitStateClass(state.type))
                FailRecord(ConfigFiles::Units, unit,
                           Platform::Format("\"states\" has a {0} state, which no behaviour plays",
                                            EnumName(state.type)));
            if (!present.insert(state.type).second)
                FailRecord(ConfigFiles::Units, unit,
                           Platform::Format("\"states\" has two {0} states", EnumName(state.type)));
            if (state.projectile != EProjectile::None &&
                Find(m_tables.Projectiles, state.projectile) == nullptr)
                FailRecord(ConfigFiles::Units, unit,
                           Platform::Format("the projectile {0} has no record in {1}",
                                            EnumName(state.projectile), ConfigFiles::Projectiles));
        }
        for (EUnitState needed : {EUnitState::Idle, EUnitState::Death})
            if (!present.contains(needed))
                FailRecord(ConfigFiles::Units, unit, "\"states\" has no " + EnumName(needed) + " state");
        const auto requireNext = [&](EUnitState from, EUnitState next)
        {
            if (!present.contains(next))
                FailRecord(ConfigFiles::Units, unit,
                           Platform::Format("the {0} state goes on to {1}, which the unit does not have",
                                            EnumName(from), EnumName(next)));
        };
        // One step from each listed state is enough: whatever it leads to must itself be listed,
        // so its own next steps are checked here too. If Idle names Death in nextStates, Death
        // must be in present.
        for (const SUnitStateConfig& state : unit.States())
        {
            for (EUnitState next : state.nextStates)
                requireNext(state.type, next);
            for (EUnitState next : UnitStateTransitions(state.type))
                requireNext(state.type, next);
        }
    }

    void CheckBosses() const
    {
        std::map<int, const CConfigBoss*> byLevel;
        for (const auto& boss : m_tables.Bosses)
        {
            // Bosses and units share ids: the boss's id is looked up among the units, and the
            // record found must have the Boss type.
            const CConfigUnit* unit = Find(m_tables.Units, boss->Id());
            if (unit == nullptr || unit->Type() != EUnitType::Boss)
                FailRecord(ConfigFiles::Bosses, *boss,
                           Platform::Format("it has no Boss unit record in {0}", ConfigFiles::Units));
            const auto [it, added] = byLevel.emplace(boss->Level(), boss.get());
            if (!added)
                FailRecord(
                    ConfigFiles::Bosses, *boss,
                    Platform::Format("it shares level {0} with record {1}", boss->Level(), it->second->name));
        }
    }

    void CheckLineUps() const
    {
        // Placeholders are refused in line-ups, and an empty line-up passes. The index in the
        // message counts from 0.
        for (const auto& level : m_tables.Levels)
            for (size_t i = 0; i < level->Units().size(); ++i)
                RequireUnit(ConfigFiles::Levels, Platform::Format("record {0}, units[{1}]", level->name, i),
                            level->Units()[i], false);
    }

    void CheckChallenges() const
    {
        for (const auto& [type, minimum] : kMinimumChallenges)
        {
            const auto count =
                std::count_if(m_tables.DailyChallenges.begin(), m_tables.DailyChallenges.end(),
                              [type](const auto& challenge) { return ToInt(challenge->Type()) == type; });
            // With a single Medium record the count of 1 is below the minimum of 2 and the check
            // fails; three would pass.
            if (count < minimum)
                Fail(ConfigFiles::DailyChallenges,
                     Platform::Format("a day draws {0} {1} challenge(s) but the table has {2}", minimum,
                                      EnumName(static_cast<EDailyChallengeType>(type)), count));
        }
    }

    void CheckRewardUnits() const
    {
        for (const auto& reward : m_tables.Rewards)
            for (size_t i = 0; i < reward->Units().size(); ++i)
                RequireUnit(ConfigFiles::Rewards, Platform::Format("record {0}, units[{1}]", reward->name, i),
                            reward->Units()[i], true);
        // Unit is looked at only when UseUnit is set; otherwise its value does not matter here.
        for (const auto& day : m_tables.DailyRewards)
            if (day->reward.UseUnit)
                RequireUnit(ConfigFiles::DailyRewards, "record " + day->name, day->reward.Unit, true);
        // The carts come from the feature configs and not from a table, so the message names them
        // by index, from 0.
        const auto& carts = m_features.TreasureHunt.Rewards;
        for (size_t i = 0; i < carts.size(); ++i)
            if (carts[i].Reward.UseUnit)
                RequireUnit(ConfigFiles::TreasureHunt, Platform::Format("Rewards[{0}]", i),
                            carts[i].Reward.Unit, true);
    }

    const SLoadedConfigTables& m_tables;
    const SFeatureConfigs& m_features;
};
}  // namespace

// Returns normally only when every check passed; otherwise CConfigDataError leaves it.
// CBaseGame::Init hands its address to the config loader.
void ValidateConfigTables(const SLoadedConfigTables& tables, const SFeatureConfigs& features)
{
    CValidator(tables, features).Run();
}
}  // namespace Pexora
