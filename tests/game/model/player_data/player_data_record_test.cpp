/*
 * Checks the saved form of the player data against one exact JSON text. The data is filled with
 * fixed values, turned into a record by Serialize and written out, then read back into a second
 * data object whose own output must match the same text. The other tests fill a bare record
 * directly from JSON, to pin what happens to absent fields, unknown keys and values of the wrong
 * type. A change to a key, its place or the number behind an enum shows up here as a text
 * difference.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "game/model/player_data/player_data_serialized.h"
#include "platform/json/json.h"
#include "tests/game/model/player_data/player_data_fixture.h"

namespace
{
using namespace Pexora;

class PlayerDataRecordTest : public PexoraTest::CPlayerDataTest
{
protected:
    // One entry in every array and no field at its default, so every key shows with its place.
    void FillEverySection(CPlayerData& data)
    {
        // A new profile gets a random id and seed and the current time, so all four values are
        // overwritten here; otherwise the text would differ from run to run.
        data.Profile().SetId("0123456789ab");
        data.Profile().SetSeed(42);
        data.Profile().SetPlayerGeneratedTime(63800000000);
        data.Profile().RefreshSaveTime(63800000100);
        data.Currency().AddCurrency(ECurrency::SoftCurrency, 50);
        data.Currency().AddCurrency(ECurrency::HardCurrency, 5);
        // Both units are saved, but just the player's one counts as unlocked: UnlockedUnits is
        // expected to hold 3 and not the enemy's 500.
        data.Units().AddUnit(SUnit(EUnit::Melee_03, ETeam::Player, {1, 2}));
        data.Units().AddUnit(SUnit(EUnit::Range_01, ETeam::Enemy, {2, 4}));
        data.Store().AddReward(EReward::NoAds);
        data.Settings().ChangeQuality(ESettingsQuality::Medium);
        data.Settings().SetMusicEnabled(false);
        // Ad records are written in the order they were first looked up, so source 8 comes before
        // source 2. The second has no free reward to give, which is why it is expected with
        // IsFreeRewardTaken true.
        data.Ads()[EAdSourceRewarded::SmallCoinsPack].SetAdWatched(738000);
        data.Ads()[EAdSourceRewarded::BuyUnit].SetAdWatched(738001);
        CPlayerDataProgress& progress = data.Progress();
        // The level has to be set before SetRateUsSeen below, which stores the current level: the
        // 7 comes back as RateUsSeenAtLevel.
        progress.SetLevel(7);
        progress.SetArenaRound(9);
        progress.SetVictoryCount(6);
        progress.SetDefeatCount(3);
        progress.SetDefeatSeries(1);
        progress.SetVictorySeries(2);
        progress.SetVictorySeriesDaily(4);
        progress.SetKilledUnits(120);
        progress.SetKilledBosses(1);
        progress.SetBoughtUnitsMelee(11);
        progress.SetBoughtUnitsRange(5);
        progress.SetTutorialState(ETutorialState::Done);
        CPlayerDataOther& other = data.Other();
        other.SetPlayerHasRated();
        other.SetRateUsSeen();
        other.SetNewLocationSeenAtLevel(6);
        other.SetLastBonusIncomeTime(101);
        other.SetAntForFreeLastTime(102);
        other.SetAntForFreeFirstRewardTaken();
        other.SetLastSupportPackTime(103);
        other.SetLastClaimedDailyReward(3, 738002);
        // The claim index starts at -1 and each claim raises it by one, so this single claim is
        // expected as index 0 with day 738003.
        other.SetLastClaimedTreasureHuntReward(738003);
        other.RefreshOfflineEarnings(104);
        // Each call adds one level, so two calls give one entry with Level 2, not two entries.
        data.Upgrades().IncreaseLevel(EUpgrade::UnitPrice);
        data.Upgrades().IncreaseLevel(EUpgrade::UnitPrice);
        const std::array ids{EDailyChallenge::KillEnemyAnts};
        // The challenge entries exist only after this call, so the progress and reward flag must
        // be set after it.
        data.Challenges().GenerateNew(ids);
        data.Challenges().DailyChallenges()[0].SetProgress(40);
        data.Challenges().DailyChallenges()[0].SetRewardTaken();
        data.Challenges().SetNextTime(63800086400);
    }

    // Enums are stored as numbers, so renumbering one breaks existing saves even if its names stay
    // the same. The text has no spaces and its keys follow the record's order, since the
    // comparison is character by character.
    static constexpr const char* kExpectedJson =
        R"({"Profile":{"Id":"0123456789ab","Seed":42,"PlayerGeneratedTime":63800000000,"SaveTime":63800000100},)"
        R"("Currency":{"Currencies":[{"Id":1,"Value":50},{"Id":2,"Value":5}]},)"
        R"("Units":{"Units":[{"Unit":3,"Team":1,"Position":{"x":1,"y":2},"Inventory":{"x":-1,"y":-1}},)"
        R"({"Unit":500,"Team":2,"Position":{"x":2,"y":4},"Inventory":{"x":-1,"y":-1}}],"UnlockedUnits":[3]},)"
        R"("Store":{"ClaimedRewards":[{"Id":3,"Count":1}]},)"
        R"("Settings":{"Quality":2,"SoundEnabled":true,"MusicEnabled":false},)"
        R"("Ads":{"Ads":[{"AdSource":8,"IsFreeRewardTaken":false,"AdsWatchedCount":1,"LastDayWatched":738000},)"
        R"({"AdSource":2,"IsFreeRewardTaken":true,"AdsWatchedCount":1,"LastDayWatched":738001}]},)"
        R"("Progress":{"Level":7,"ArenaRound":9,"VictoryCount":6,"DefeatCount":3,"DefeatSeries":1,)"
        R"("VictorySeries":2,"VictorySeriesDaily":4,"KilledUnits":120,"KilledBosses":1,"BoughtUnitsMelee":11,)"
        R"("BoughtUnitsRange":5,"TutorialState":10000},)"
        R"("Other":{"RateUsDone":true,"RateUsSeenAtLevel":7,"NewLocationSeenAtLevel":6,"LastBonusIncomeTime":101,)"
        R"("AntForFreeLastTime":102,"AntForFreeFirstRewardTaken":true,"LastSupportPackTime":103,)"
        R"("LastClaimedDailyReward":3,"LastDaySeenDailyReward":738002,"LastClaimedTreasureHuntRewardIndex":0,)"
        R"("LastClaimedTreasureHuntRewardDay":738003,"OfflineEarningsTime":104},)"
        R"("Upgrades":{"Upgrades":[{"Type":3,"Level":2}]},)"
        R"("Challenges":{"DailyChallenges":[{"Id":2,"RewardTaken":true,"DoubleRewardTaken":false,)"
        R"("CurrentProgress":40}],"NextReset":63800086400}})";

    static std::string Write(const CPlayerDataSerialized& record)
    {
        std::string error;
        const std::optional<std::string> json = Platform::CJson::Write(record, error);
        EXPECT_TRUE(json) << error;
        return json.value_or("");
    }
};

TEST_F(PlayerDataRecordTest, AFullRecordHasTheStoredKeysInTheirOrderAndSurvivesTheRoundTrip)
{
    const auto data = MakeData();
    FillEverySection(*data);
    const std::string json = Write(data->Serialize());
    EXPECT_EQ(json, kExpectedJson);

    std::string error;
    const std::optional<CPlayerDataSerialized> read =
        Platform::CJson::Read<CPlayerDataSerialized>(json, error);
    ASSERT_TRUE(read) << error;
    const auto reloaded = MakeData();
    reloaded->Deserialize(*read);
    // The second object began with its own random id and seed, so a match proves that loading
    // replaced them.
    EXPECT_EQ(Write(reloaded->Serialize()), kExpectedJson);
}

TEST_F(PlayerDataRecordTest, MissingFieldsKeepTheFreshRecordsZerosAndUnknownKeysAreIgnored)
{
    CPlayerDataSerialized record;
    std::string error;
    // Fill writes over an existing record and leaves alone what the text doesn't mention. The
    // unknown keys sit at two depths, inside Progress and at the top, and neither may fail the
    // read.
    ASSERT_TRUE(Platform::CJson::Fill(
        R"({"Progress":{"Level":12,"Removed":true},"Units":{"Units":[{"Unit":2,"Position":{"x":3}}]},"Extra":1})",
        record, error))
        << error;
    EXPECT_EQ(record.Progress.Level, 12);
    EXPECT_EQ(record.Progress.TutorialState, ETutorialState::None);
    EXPECT_EQ(record.Profile.PlayerGeneratedTime, 0);
    EXPECT_TRUE(record.Currency.Currencies.empty());
    ASSERT_EQ(record.Units.Units.size(), 1u);
    EXPECT_EQ(record.Units.Units[0].Unit, EUnit::Melee_02);
    // A list element starts from its own defaults too: the missing team reads as None and the
    // missing y as 0, giving position (3, 0).
    EXPECT_EQ(record.Units.Units[0].Team, ETeam::None);
    EXPECT_EQ(record.Units.Units[0].Position, Vector2Int(3, 0));
}

TEST_F(PlayerDataRecordTest, AFieldOfTheWrongTypeFailsTheRead)
{
    CPlayerDataSerialized record;
    std::string error;
    EXPECT_FALSE(Platform::CJson::Fill(R"({"Progress":{"Level":"seven"}})", record, error));
    // The position must be an object with x and y; a two-number array isn't accepted in its place.
    EXPECT_FALSE(Platform::CJson::Fill(R"({"Units":{"Units":[{"Position":[1,2]}]}})", record, error));
    EXPECT_EQ(record.Progress.Level, 0);
}
}  // namespace
