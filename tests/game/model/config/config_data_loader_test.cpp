/*
 * Loads the shipped config files through the real loader and validator, first as they are and then
 * with one thing damaged at a time. CEditedData sits between loader and files and serves edited
 * text from memory, so nothing on disk changes. Two parameterised suites run the damage: one with
 * free edits and message fragments, one with a single bad value at a JSON pointer. A failed load
 * has to name the file, log its message once and leave the database empty.
 */
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/foundation/bundles/asset_loader.h"
#include "game/model/config/config_data_loader.h"
#include "game/model/config/config_files.h"
#include "game/root/config_data_validator.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace Pexora;
using nlohmann::json;

// The shipped data files with some of them replaced or removed.
class CEditedData
{
public:
    // Starts from the edited content if there is any, so several edits of one file add up. The
    // path must still have a text, because the optional is dereferenced unchecked.
    json Read(const std::string& path) const { return json::parse(*Text(path)); }
    void Write(const std::string& path, const json& content) { m_files[path] = content.dump(); }
    // Takes the text as it is, which allows content that is not valid JSON; Write can only produce
    // valid JSON.
    void WriteText(const std::string& path, std::string text) { m_files[path] = std::move(text); }
    void Remove(const std::string& path) { m_removed.insert(path); }
    void Edit(const std::string& path, const std::function<void(json&)>& edit)
    {
        json content = Read(path);
        edit(content);
        Write(path, content);
    }

    // A removed file wins over a replaced one, and a replaced one over the shipped one. The empty
    // optional is how the loader learns that a file is missing.
    std::optional<std::string> Text(const std::string& path) const
    {
        if (m_removed.contains(path))
            return std::nullopt;
        const auto it = m_files.find(path);
        return it != m_files.end() ? std::optional<std::string>(it->second)
                                   : VelmoEngine::CAssetLoader::ReadText(path);
    }
    // The loader reads through a lambda that holds this object, so it must not outlive the object.
    // The validator is passed along so that rules between tables, such as a projectile without a
    // record, are checked too.
    CConfigDataLoader Loader() const
    {
        return CConfigDataLoader([this](const std::string& path) { return Text(path); },
                                 &ValidateConfigTables);
    }

private:
    std::map<std::string, std::string> m_files;
    std::set<std::string> m_removed;
};

// Returns a reference into the table, so assigning to the result edits the table itself. The
// reference is good only until the table grows or shrinks. An unknown id throws, which fails the
// test at the edit instead of letting it run on undamaged data.
json& RecordWithId(json& table, const std::string& id)
{
    for (json& record : table)
        if (record.value("id", "") == id)
            return record;
    throw std::runtime_error("no record " + id);
}

// Removes the first record with the id and leaves at once, since erasing makes the iterator
// invalid. An unknown id changes nothing; the load then succeeds, and the test that expected a
// failure reports it.
void EraseRecord(json& table, const std::string& id)
{
    for (auto it = table.begin(); it != table.end(); ++it)
        if (it->value("id", "") == id)
        {
            table.erase(it);
            return;
        }
}

TEST(ConfigDataLoaderTest, ShippedDataLoadsIntoTheDatabaseInTableOrder)
{
    CEditedData data;
    CConfigData database;
    SFeatureConfigs features;
    // Captures from before the load, so a load that returns Ok but logs an error still fails the
    // test.
    PexoraTest::CLogCapture log;
    const SConfigLoadResult result = data.Loader().Load(database, features);
    ASSERT_TRUE(result.IsOk()) << result.Message;
    EXPECT_TRUE(log.Lines(Platform::ELogLevel::Error).empty());

    // There is one entry per record table, and its index is the table's place in the load order:
    // scenes at 0, units at 4, daily rewards at 17. The casts check the type of the first asset
    // there, so a table loaded into the wrong slot is noticed.
    ASSERT_EQ(database.scriptableObjects.size(), 18u);
    EXPECT_NE(dynamic_cast<const CConfigScene*>(database.scriptableObjects[0].ConfigAssetsByType[0].get()),
              nullptr);
    EXPECT_NE(dynamic_cast<const CConfigUnit*>(database.scriptableObjects[4].ConfigAssetsByType[0].get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<const CConfigDailyReward*>(database.scriptableObjects[17].ConfigAssetsByType[0].get()),
        nullptr);
    // Feature files do not go into the database; one value from each of three of them shows that
    // they reached their own structs.
    EXPECT_EQ(features.LevelProgression.bossLevelEveryNthLevel, 10);
    EXPECT_EQ(features.EarnExtraUnits.CrystalsPrice(), 500);
    EXPECT_EQ(features.TreasureHunt.UnlockLevel(), 7);
}

struct SBrokenCase
{
    const char* name;
    // Both the file to damage and a text that the message has to contain.
    const char* file;
    // Gets the whole parsed file: a list of records for a table, a single object for a feature
    // file.
    std::function<void(json&)> edit;
    std::vector<std::string> fragments;  // each must appear in the message
};

class ConfigDataLoaderFailureTest : public ::testing::TestWithParam<SBrokenCase>
{
};

TEST_P(ConfigDataLoaderFailureTest, StopsWithAMessageNamingFileAndRecord)
{
    const SBrokenCase& broken = GetParam();
    CEditedData data;
    // The edit happens before the loader is made, and the other files stay as shipped, so the
    // failure can only come from this change.
    data.Edit(broken.file, broken.edit);
    CConfigData database;
    SFeatureConfigs features;
    PexoraTest::CLogCapture log;

    const SConfigLoadResult result = data.Loader().Load(database, features);

    EXPECT_EQ(result.Result, EConfigLoadResult::InvalidData);
    EXPECT_NE(result.Message.find(broken.file), std::string::npos) << result.Message;
    // All fragments must appear, but in any order and with other text between them.
    for (const std::string& fragment : broken.fragments)
        EXPECT_NE(result.Message.find(fragment), std::string::npos) << result.Message;
    EXPECT_EQ(log.Count(result.Message), 1u);
    // A failed load must not leave a half-filled database, even if tables before the damaged one
    // were fine.
    EXPECT_TRUE(database.scriptableObjects.empty());
}

// Each case breaks one rule and lists what the message has to say about it. Some edits rely on the
// order of the shipped data: index 4 of Melee_02's states is Death, index 3 of Range_03's is
// Attack, and statistics[0] is a number. When that order changes, these indices must change too.
// The record in the message is not always the edited one: removing the projectile Veins is
// reported at Range_04, the unit that uses it.
const SBrokenCase kBrokenCases[] = {
    {"UnknownEnumName",
     ConfigFiles::Units,
     [](json& t) { RecordWithId(t, "Melee_03")["type"] = "Mele"; },
     {"record Melee_03", "unknown EUnitType \"Mele\""}},
    {"UnknownRecordId",
     ConfigFiles::Levels,
     [](json& t) {
         // The unit in the line-up exists, so the id is the only thing wrong with the new record.
         t.push_back({{"id", "Level_11"}, {"units", {"Melee_01"}}});
     },
     {"record Level_11", "unknown ELevel \"Level_11\""}},
    {"UnknownUnitInALineUp",
     ConfigFiles::Levels,
     [](json& t) { RecordWithId(t, "Level_02")["units"] = {"Melee_99"}; },
     {"record Level_02", "unknown EUnit \"Melee_99\""}},
    {"UnknownRankNumber",
     ConfigFiles::Units,
     [](json& t) { RecordWithId(t, "Melee_20")["rank"] = 21; },
     {"record Melee_20", "unknown EUnitRank 21"}},
    {"DuplicateId",
     ConfigFiles::Bosses,
     [](json& t) { t.push_back(RecordWithId(t, "Boss_01_Spider")); },
     {"record Boss_01_Spider", "used twice"}},
    {"TwoBossesOfOneLevel",
     ConfigFiles::Bosses,
     [](json& t) { RecordWithId(t, "Boss_02_Scorpion")["level"] = 10; },
     {"record Boss_02_Scorpion", "shares level 10 with record Boss_01_Spider"}},
    {"MissingUnitRank",
     ConfigFiles::Units,
     [](json& t) { EraseRecord(t, "Range_07"); },
     {"no Range unit of rank 7"}},
    {"MissingUpgrade",
     ConfigFiles::Upgrades,
     [](json& t) { EraseRecord(t, "BossWeakness"); },
     {"the record BossWeakness is missing"}},
    {"MissingDailyReward",
     ConfigFiles::DailyRewards,
     [](json& t) { EraseRecord(t, "Day7"); },
     {"the record Day7 is missing"}},
    {"MissingSoundOfTheGame",
     ConfigFiles::AudioClips,
     [](json& t) { EraseRecord(t, "Click"); },
     {"the record Click is missing"}},
    {"MissingRequiredField",
     ConfigFiles::Arenas,
     [](json& t) { RecordWithId(t, "City").erase("level"); },
     {"record City", "the field \"level\" is missing"}},
    {"MisspelledField",
     ConfigFiles::Upgrades,
     [](json& t) { RecordWithId(t, "UnitPrice")["priceIncrese"] = 3; },
     {"record UnitPrice", "unknown field \"priceIncrese\""}},
    {"WrongValueKind",
     ConfigFiles::Units,
     [](json& t) { RecordWithId(t, "Melee_01")["statistics"][0]["Value"] = "a lot"; },
     {"record Melee_01, statistics[0]", "\"Value\" must be a whole number"}},
    {"ShortWheel",
     ConfigFiles::ArenaWheels,
     [](json& t) {
         // Five items, one short of the six that the wheel needs.
         RecordWithId(t, "Defeat_01")["multipliers"] = {2, 3, 4, 5, 6};
     },
     {"record Defeat_01", "ArenaWheel needs 6 items"}},
    {"LongWheel",
     ConfigFiles::ArenaWheels,
     [](json& t) {
         // Seven items; with the case above this pins the size from both sides.
         RecordWithId(t, "Victory_01")["multipliers"] = {2, 3, 4, 5, 6, 2, 3};
     },
     {"record Victory_01", "ArenaWheel needs 6 items"}},
    {"ShortColour",
     ConfigFiles::Arenas,
     [](json& t) {
         // Three numbers, so the fourth component is missing; it is not filled in with a default.
         RecordWithId(t, "Sewer")["color"] = {1, 1, 1};
     },
     {"record Sewer", "\"color\" must be a colour of 4 numbers"}},
    {"ZeroBossLevelOfRateUs",
     ConfigFiles::RateUs,
     [](json& t) { t["bossLevel"] = 0; },
     {"\"bossLevel\" must be above 0"}},
    {"ZeroBossStepOfTheStrip",
     ConfigFiles::LevelProgression,
     [](json& t) { t["bossLevelEveryNthLevel"] = 0; },
     {"\"bossLevelEveryNthLevel\" must be above 0"}},
    {"TooFewMediumChallenges",
     ConfigFiles::DailyChallenges,
     [](json& t)
     {
         // Every Medium challenge except WatchAds becomes Low, which leaves 1 where a day draws 2.
         // The records themselves stay valid, so only the check across the whole table can find
         // this.
         for (json& challenge : t)
             if (challenge["type"] == "Medium" && challenge["id"] != "WatchAds")
                 challenge["type"] = "Low";
     },
     {"a day draws 2 Medium challenge(s) but the table has 1"}},
    {"DailyRewardOfTwoKinds",
     ConfigFiles::DailyRewards,
     [](json& t) { RecordWithId(t, "Day2")["reward"]["UseCoins"] = true; },
     {"record Day2", "More than one reward set in Day2!"}},
    {"TreasureCartWithoutReward",
     ConfigFiles::TreasureHunt,
     [](json& t) { t["Rewards"][2]["Reward"] = json::object(); },
     {"Reward with index:2 has no reward set!"}},
    {"MergeIntoAnotherType",
     ConfigFiles::Units,
     [](json& t) { RecordWithId(t, "Melee_04")["mergeUnit"] = "Range_05"; },
     {"record Melee_04", "mergeUnit Range_05 is not the next rank"}},
    {"UnitIdOffItsRank",
     ConfigFiles::Units,
     [](json& t)
     {
         // The two ranks are swapped, not just changed, so each rank still occurs once and the
         // check for a missing rank stays quiet. What is left is the id: a Melee unit of rank 6
         // has to be called Melee_06.
         RecordWithId(t, "Melee_05")["rank"] = 6;
         RecordWithId(t, "Melee_06")["rank"] = 5;
     },
     {"record Melee_05", "must have the id Melee_06"}},
    {"BossWithoutBossUnit",
     ConfigFiles::Bosses,
     [](json& t) { RecordWithId(t, "Boss_03_Mantis")["id"] = "Melee_03"; },
     {"record Melee_03", "no Boss unit record"}},
    {"ProjectileWithoutRecord",
     ConfigFiles::Projectiles,
     [](json& t) { EraseRecord(t, "Veins"); },
     {"record Range_04", "the projectile Veins has no record"}},
    {"UnitThatCannotDie",
     ConfigFiles::Units,
     [](json& t) { RecordWithId(t, "Melee_02")["states"].erase(4); },
     {"record Melee_02", "\"states\" has no Death state"}},
    {"ChaseWithoutAttack",
     ConfigFiles::Units,
     [](json& t) { RecordWithId(t, "Range_03")["states"].erase(3); },
     {"record Range_03", "the Chase state goes on to Attack, which the unit does not have"}},
    {"IdleGoesOnToAMissingState",
     ConfigFiles::Units,
     [](json& t) {
         // Only SpecialAttack leads nowhere. The message must name that state, not Chase beside
         // it.
         RecordWithId(t, "Boss_01_Spider")["states"][0]["nextStates"] = {"Chase", "SpecialAttack"};
     },
     {"record Boss_01_Spider", "the Idle state goes on to SpecialAttack"}},
    {"StateWithoutBehaviour",
     ConfigFiles::Units,
     [](json& t) {
         // The type is a known state name, so reading the record succeeds; it fails later, because
         // no behaviour of this unit plays the state.
         RecordWithId(t, "Melee_07")["states"].push_back({{"type", "SpecialAttack"}});
     },
     {"record Melee_07", "a SpecialAttack state, which no behaviour plays"}},
    {"TwoStatesOfOneType",
     ConfigFiles::Units,
     [](json& t)
     {
         json& states = RecordWithId(t, "Melee_08")["states"];
         // The first state is the Idle one, so its copy at the end makes two of that type.
         states.push_back(states[0]);
     },
     {"record Melee_08", "\"states\" has two Idle states"}},
    {"NoArenaAtTheStart",
     ConfigFiles::Arenas,
     [](json& t) { RecordWithId(t, "Garden")["level"] = 2; },
     {"no arena is open at level 1"}},
    {"SceneOfAGameSystemMissing",
     ConfigFiles::Scenes,
     [](json& t) { EraseRecord(t, "World"); },
     {"record World", "the scene World has no record"}},
    {"TableIsNotAList",
     ConfigFiles::Rewards,
     [](json& t) { t = json::object(); },
     {"must be a list of records"}},
};

// Case names become the last part of the test names, so each must be unique and hold only letters,
// digits and underscores. The table has to be defined above this line, since its values are copied
// from it.
INSTANTIATE_TEST_SUITE_P(BrokenData, ConfigDataLoaderFailureTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One damaged value: the record (none for a feature file) and the JSON pointer of the field within it.
struct SBadValueCase
{
    const char* name;
    const char* file;
    const char* record;
    // Counted from the record, or from the root of the file for a feature file. Indices start at
    // 0: "/multipliers/3" is the fourth multiplier.
    const char* field;
    // Kept as JSON, so one table can hold whole numbers as well as fractions such as -1.5.
    json value;
    const char* expected;  // the part of the message that names the field
};

class ConfigDataLoaderBadValueTest : public ::testing::TestWithParam<SBadValueCase>
{
};

TEST_P(ConfigDataLoaderBadValueTest, StopsStartUpNamingFileRecordAndField)
{
    const SBadValueCase& bad = GetParam();
    CEditedData data;
    data.Edit(bad.file,
              [&bad](json& content)
              {
                  json& target = *bad.record != '\0' ? RecordWithId(content, bad.record) : content;
                  // The pointer replaces the value in place. A misspelt last key would be added as
                  // a new field instead of failing here, and the test would then miss the expected
                  // text in the message.
                  target[json::json_pointer(bad.field)] = bad.value;
              });
    CConfigData database;
    SFeatureConfigs features;
    PexoraTest::CLogCapture log;

    const SConfigLoadResult result = data.Loader().Load(database, features);

    EXPECT_EQ(result.Result, EConfigLoadResult::InvalidData);
    // Searching backwards from position 0 can match only at the start, so the message has to begin
    // with the file name. The suite above accepts it anywhere.
    EXPECT_EQ(result.Message.rfind(bad.file, 0), 0u) << result.Message;
    // Feature files have no records, so there is no record name to look for.
    if (*bad.record != '\0')
    {
        EXPECT_NE(result.Message.find(std::string("record ") + bad.record), std::string::npos)
            << result.Message;
    }
    EXPECT_NE(result.Message.find(bad.expected), std::string::npos) << result.Message;
    EXPECT_EQ(log.Count(result.Message), 1u);
    EXPECT_TRUE(database.scriptableObjects.empty());
}

const SBadValueCase kBadValueCases[] = {
    {"UnitWithoutHealth", ConfigFiles::Units, "Melee_01", "/statistics/0/Value", 0,
     "\"statistics Health\" must be above 0, not 0"},
    {"UnitWithNegativeAttack", ConfigFiles::Units, "Range_02", "/statistics/1/Value", -3,
     "\"statistics Attack\" must be above 0, not -3"},
    {"NegativeWaitingTime", ConfigFiles::Units, "Melee_01", "/states/0/waitingTime", -1.5,
     "states[0]: \"waitingTime\" must be at least 0"},
    {"UpgradeBasePriceZero", ConfigFiles::Upgrades, "UnitPrice", "/priceBase/Value", 0,
     "\"priceBase.Value\" must be at least 1, not 0"},
    {"UpgradeWithoutLevels", ConfigFiles::Upgrades, "UnitHealth", "/levelCount", 0,
     "\"levelCount\" must be at least 1, not 0"},
    {"WheelMultiplierZero", ConfigFiles::ArenaWheels, "Victory_01", "/multipliers/3", 0,
     "\"multipliers[3]\" must be above 0, not 0"},
    {"NegativeRewardCurrency", ConfigFiles::Rewards, "UnlockedUnit", "/currencies/0/Value", -10,
     "currencies[0]: \"Value\" must be at least 0, not -10"},
    {"NegativeChallengeReward", ConfigFiles::DailyChallenges, "KillEnemyAnts", "/rewardAmount", -1,
     "\"rewardAmount\" must be at least 0, not -1"},
    {"DailyCoinsMultiplierZero", ConfigFiles::DailyRewards, "Day1", "/reward/CoinsMultiplier", 0,
     "\"CoinsMultiplier\" must be above 0, not 0"},
    {"ArenaUnlockLevelZero", ConfigFiles::Arenas, "Garden", "/level", 0,
     "\"level\" must be at least 1, not 0"},
    {"TreasureCoinsMultiplierZero", ConfigFiles::TreasureHunt, "", "/Rewards/1/Reward/CoinsMultiplier", 0,
     "Rewards[1], Reward: \"CoinsMultiplier\" must be above 0, not 0"},
    {"BonusIncomeIntervalZero", ConfigFiles::BonusIncome, "", "/timeInterval", 0,
     "\"timeInterval\" must be above 0, not 0"},
    {"BonusIncomeMultiplierZero", ConfigFiles::BonusIncome, "", "/rewardMultiplier", 0,
     "\"rewardMultiplier\" must be above 0, not 0"},
    {"BonusIncomeNegativeFirstWait", ConfigFiles::BonusIncome, "", "/initialWaitTimeAfterGameStarts", -5,
     "\"initialWaitTimeAfterGameStarts\" must be at least 0, not -5"},
    {"SupportPackFree", ConfigFiles::SupportPack, "", "/crystalsPrice", 0,
     "\"crystalsPrice\" must be at least 1, not 0"},
    {"SupportPackEveryZeroLosses", ConfigFiles::SupportPack, "", "/showEveryXConsecutiveLoss", 0,
     "\"showEveryXConsecutiveLoss\" must be above 0, not 0"},
    {"SupportPackNegativeInterval", ConfigFiles::SupportPack, "", "/showInterval", -1,
     "\"showInterval\" must be at least 0, not -1"},
    {"ExtraUnitsOfferFree", ConfigFiles::EarnExtraUnits, "", "/crystalsPrice", 0,
     "\"crystalsPrice\" must be at least 1, not 0"},
    {"AntForFreeNegativeWait", ConfigFiles::AntForFree, "", "/waitTime", -240,
     "\"waitTime\" must be at least 0, not -240"},
    {"RateUsNegativeReward", ConfigFiles::RateUs, "", "/rewardValue", -25,
     "\"rewardValue\" must be at least 0, not -25"},
    {"ShopCoinsMultiplierZero", ConfigFiles::Shop, "", "/smallCoinsPackMultiplier", 0,
     "\"smallCoinsPackMultiplier\" must be above 0, not 0"},
    {"ShopNegativePack", ConfigFiles::Shop, "", "/currencyPacks/0/CurrencyReward", -15,
     "currencyPacks[0]: \"CurrencyReward\" must be at least 0, not -15"},
};

// Uses the case names as in the suite above, so the same limits on names apply.
INSTANTIATE_TEST_SUITE_P(BadValues, ConfigDataLoaderBadValueTest, ::testing::ValuesIn(kBadValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigDataLoaderTest, EmptyLevelOrBossTableStopsStartUp)
{
    for (const char* file : {ConfigFiles::Levels, ConfigFiles::Bosses})
    {
        CEditedData data;
        // An empty list is valid JSON and a valid table shape, so the check for records has to
        // catch it. The file is otherwise untouched, and each round starts from fresh data.
        data.Write(file, json::array());
        CConfigData database;
        SFeatureConfigs features;
        const SConfigLoadResult result = data.Loader().Load(database, features);
        EXPECT_EQ(result.Result, EConfigLoadResult::InvalidData);
        // The whole message is compared here, not just a part, so changing its wording means
        // changing this test.
        EXPECT_EQ(result.Message, std::string(file) + ": the table has no records");
    }
}

TEST(ConfigDataLoaderTest, MissingFileAndBrokenJsonAreReported)
{
    // Both loads below share this database and these features; each is meant to fail, so neither
    // leaves data for the other.
    CConfigData database;
    SFeatureConfigs features;
    PexoraTest::CLogCapture log;
    {
        CEditedData data;
        data.Remove(ConfigFiles::AudioClips);
        const SConfigLoadResult result = data.Loader().Load(database, features);
        // A missing file has a result of its own, apart from InvalidData for a file that is there
        // but cannot be used.
        EXPECT_EQ(result.Result, EConfigLoadResult::MissingFile);
        EXPECT_EQ(result.Message, "Configs/Sounds.json is missing");
    }
    {
        CEditedData data;
        // The text breaks off after a comma and the object is never closed, so parsing fails
        // before any field is looked at.
        data.WriteText(ConfigFiles::Shop, "{\"smallCoinsPackMultiplier\": 3,");
        const SConfigLoadResult result = data.Loader().Load(database, features);
        EXPECT_EQ(result.Result, EConfigLoadResult::InvalidData);
        // Only the start of the message is fixed, which leaves room for details after it.
        EXPECT_EQ(result.Message.rfind("Configs/Features/Shop.json: not valid JSON", 0), 0u)
            << result.Message;
    }
}
}  // namespace
