/*
 * Runs the player data manager against real files: load, save, repair of an older format and
 * replacement of a save that cannot be used. A test puts a file in place, through a save handler
 * or as raw bytes, then lets a new manager load it and compares the result code, the data, the log
 * and the files left behind. Managers made in one test share the handler and the storage, so a
 * second one stands for the next start of the game. Load has to come before Save, because a
 * manager that has loaded nothing refuses to write.
 */
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/model/player_data_manager.h"
#include "game/model/save_handler_pexora.h"
#include "platform/files/storage.h"
#include "platform/json/json.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_storage.h"
#include "tests/game/model/player_data_fixture.h"

namespace
{
using namespace Pexora;
using VelmoEngine::ESaveHandlerResult;
using Bytes = std::vector<std::uint8_t>;

// Writes files as the game's previous release did.
class CSaveHandlerVersion5 final : public VelmoEngine::CSaveHandler
{
public:
    // The version number is the one thing overridden; the rest of the writing is the base class's.
    // A file marked 5 makes Load take the repair path, while one from CSaveHandlerPexora loads
    // directly.
    std::int32_t GetVersion() const override { return 5; }
};

class PlayerDataManagerTest : public PexoraTest::CPlayerDataTest
{
protected:
    // The hooks record into vectors instead of calling out, so tests can check both the values and
    // how often each hook ran.
    void SetUp() override
    {
        CPlayerDataTest::SetUp();
        hooks.SetCrashReportUserId = [this](const std::string& id) { crashReportIds.push_back(id); };
        hooks.SetAnalyticsUserId = [this](const std::string& id) { analyticsIds.push_back(id); };
        hooks.SetAnalyticsSeed = [this](int seed) { analyticsSeeds.push_back(seed); };
    }

    std::unique_ptr<CPlayerDataManager> MakeManager()
    {
        auto manager = std::make_unique<CPlayerDataManager>(handler, ShippedResources());
        // Set before the test calls Load, since loading is what reports the player's id and seed.
        manager->Hooks() = hooks;
        return manager;
    }

    // A player of the previous format past the tutorial, saved right after a victory: no enemy is left.
    static CPlayerDataSerialized OldRecord()
    {
        // Units have slot (0, 0) though they stand on the board, the melee counter is left empty
        // and a daily challenge is stored: three things the repair has to deal with.
        CPlayerDataSerialized record;
        record.Profile = {"oldplayer123", 77, 63700000000, 63700000500};
        record.Currency.Currencies = {{ECurrency::SoftCurrency, 900}, {ECurrency::HardCurrency, 12}};
        record.Units.Units = {{EUnit::Melee_03, ETeam::Player, {0, 0}, {0, 0}},
                              {EUnit::Range_02, ETeam::Player, {1, 0}, {0, 0}}};
        record.Progress.Level = 8;
        record.Progress.TutorialState = ETutorialState::OpenWorld;
        record.Progress.BoughtUnitsRange = 3;
        record.Challenges.DailyChallenges = {{EDailyChallenge::WinBattles, false, false, 1}};
        record.Challenges.NextReset = 63700086400;
        return record;
    }

    static std::string Json(const CPlayerDataSerialized& record)
    {
        std::string error;
        // If writing fails, the error text is returned in place of the JSON and shows up in the
        // failed comparison.
        return Platform::CJson::Write(record, error).value_or(error);
    }

    static std::filesystem::path SavePath()
    {
        return VelmoEngine::CSaveHandler::GetFilePath("PlayerData.bin");
    }
    static std::filesystem::path KeptAsidePath()
    {
        return VelmoEngine::CSaveHandler::GetFilePath("PlayerData.bin.corrupt");
    }
    // The directory is created first, as a test may write before any save has made it. A failed
    // assertion ends this helper, not the test that called it.
    static void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
    {
        ASSERT_TRUE(Platform::CStorage::CreateDirectories(path.parent_path()));
        ASSERT_TRUE(Platform::CStorage::WriteAtomic(path, bytes));
    }
    static Bytes ReadFile(const std::filesystem::path& path)
    {
        // A file that is absent or unreadable comes back as empty bytes.
        return Platform::CStorage::ReadAll(path).value_or(Bytes{});
    }

    // Built before the handler and destroyed after it, by the order of declaration.
    PexoraTest::CTempStorage storage;
    CSaveHandlerPexora handler;
    std::vector<std::string> crashReportIds;
    std::vector<std::string> analyticsIds;
    std::vector<int> analyticsSeeds;
};

TEST_F(PlayerDataManagerTest, WithoutASaveFileANewPlayerStarts)
{
    const auto manager = MakeManager();
    EXPECT_EQ(manager->Load(), EPlayerDataLoadResult::NewPlayer);

    const std::vector<SCurrency> currencies{{ECurrency::SoftCurrency, 50}, {ECurrency::HardCurrency, 5}};
    EXPECT_EQ(manager->Currency().GetCurrencies(), currencies);
    EXPECT_EQ(manager->Progress().Level(), 1);
    EXPECT_EQ(manager->Progress().TutorialState(), ETutorialState::Opening);
    EXPECT_TRUE(manager->Units().GetUnits().empty());
    EXPECT_EQ(manager->Settings().Quality(), ESettingsQuality::Epic) << "a 4000 MB device";
    EXPECT_TRUE(manager->Settings().SoundEnabled());
    EXPECT_TRUE(manager->Settings().MusicEnabled());
    EXPECT_EQ(manager->Other().LastClaimedTreasureHuntRewardIndex(), -1);
    EXPECT_EQ(manager->Profile().PlayerGeneratedTime(), CTime::GetTime());

    // Comparing with a one-element vector also proves that each hook ran exactly once during the
    // load.
    EXPECT_EQ(crashReportIds, std::vector{manager->Profile().Id()});
    EXPECT_EQ(analyticsIds, std::vector{manager->Profile().Id()});
    EXPECT_EQ(analyticsSeeds, std::vector{manager->Profile().Seed()});
    EXPECT_FALSE(Platform::CStorage::Exists(SavePath())) << "nothing is written until the game saves";
}

TEST_F(PlayerDataManagerTest, ASavedPlayerLoadsBackAsItWas)
{
    const auto first = MakeManager();
    // Needed even though no file exists: without it the save below would be refused.
    first->Load();
    first->Progress().CompleteBattle(EBattleResult::Victory);
    first->Units().AddUnit(EUnit::Melee_02);
    first->Ads()[EAdSourceRewarded::ArenaWheel].SetRewardIsTaken();
    // An hour passes so that the save time differs from the creation time, and a mix-up of the two
    // would show.
    clock.Advance(3600);
    ASSERT_EQ(first->Save(), ESaveHandlerResult::NoProblemDetected);
    EXPECT_EQ(first->Profile().SaveTime(), CTime::GetTime());

    const auto second = MakeManager();
    EXPECT_EQ(second->Load(), EPlayerDataLoadResult::Loaded);
    // Comparing the serialized text covers the whole record, including parts with no check of
    // their own here.
    EXPECT_EQ(Json(second->PlayerData().Serialize()), Json(first->PlayerData().Serialize()));
    EXPECT_EQ(second->Progress().Level(), 2);
}

TEST_F(PlayerDataManagerTest, AnOldFormatIsRepairedAndKeepsTheProgress)
{
    ASSERT_EQ(CSaveHandlerVersion5().Save(OldRecord(), "PlayerData.bin"),
              ESaveHandlerResult::NoProblemDetected);
    const auto manager = MakeManager();
    EXPECT_EQ(manager->Load(), EPlayerDataLoadResult::Repaired);

    EXPECT_EQ(manager->Profile().Id(), "oldplayer123");
    EXPECT_EQ(manager->Currency().GetCurrency(ECurrency::SoftCurrency).Value, 900);
    EXPECT_EQ(manager->Progress().Level(), 8);
    const std::vector<SUnit> units{SUnit(EUnit::Melee_03, ETeam::Player, {0, 0}),
                                   SUnit(EUnit::Range_02, ETeam::Player, {1, 0})};
    EXPECT_EQ(manager->Units().GetUnits(), units);
    // The melee counter was empty, so it is worked out from the units: rank 3 gives 2^2 = 4.
    EXPECT_EQ(manager->Progress().BoughtUnitsMelee(), 4) << "a rank-3 unit is four bought units";
    // Worked out from Range_02 it would be 2; the stored 3 wins.
    EXPECT_EQ(manager->Progress().BoughtUnitsRange(), 3) << "a counter that is set stays";
    EXPECT_TRUE(manager->Challenges().DailyChallenges().empty());
    EXPECT_EQ(manager->Challenges().NextReset(), 0);
    // A repaired save keeps its progress, so no copy is put aside.
    EXPECT_FALSE(Platform::CStorage::Exists(KeptAsidePath()));
    EXPECT_EQ(crashReportIds, std::vector<std::string>{"oldplayer123"});
    EXPECT_EQ(analyticsSeeds, std::vector{77});
}

TEST_F(PlayerDataManagerTest, AnUnusableSaveIsKeptAsideBeforeANewPlayerReplacesIt)
{
    struct SCase
    {
        const char* Name;
        std::function<void()> Write;
    };
    // The cases fail at different stages: the first two are no valid save file, the third is a
    // readable file with the wrong content, and the last is a readable player record that
    // validation refuses.
    const std::vector<SCase> cases{
        {"random bytes", [] { WriteFile(SavePath(), Bytes(300, 0x5a)); }},
        {"a header only", [] { WriteFile(SavePath(), Bytes(19, 0)); }},
        {"JSON that is no player record",
         [this] {
             ASSERT_EQ(handler.Save(std::string("text"), "PlayerData.bin"),
                       ESaveHandlerResult::NoProblemDetected);
         }},
        {"an old record too early to keep",
         []
         {
             CPlayerDataSerialized record = OldRecord();
             record.Progress.TutorialState = ETutorialState::PlayThirdLevel;
             CSaveHandlerVersion5().Save(record, "PlayerData.bin");
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // An older copy is already there, so the test shows that the newest damaged file takes its
        // place.
        WriteFile(KeptAsidePath(), Bytes{'o', 'l', 'd'});
        c.Write();
        // Read before Load, which puts the file aside under the other name.
        const Bytes damaged = ReadFile(SavePath());

        PexoraTest::CLogCapture log;
        const auto manager = MakeManager();
        EXPECT_EQ(manager->Load(), EPlayerDataLoadResult::Replaced);
        EXPECT_EQ(ReadFile(KeptAsidePath()), damaged) << "the older copy is replaced";
        EXPECT_TRUE(log.Contains("it is kept as PlayerData.bin.corrupt and a new player starts"));
        EXPECT_EQ(manager->Progress().Level(), 1);
        EXPECT_EQ(manager->Currency().GetCurrency(ECurrency::SoftCurrency).Value, 50);

        // After a replaced save the manager counts as loaded and may write; the new file takes the
        // normal name and the next start loads it without repair.
        ASSERT_EQ(manager->Save(), ESaveHandlerResult::NoProblemDetected);
        EXPECT_EQ(ReadFile(KeptAsidePath()), damaged) << "saving the new player leaves the copy alone";
        EXPECT_EQ(MakeManager()->Load(), EPlayerDataLoadResult::Loaded);
    }
}

TEST_F(PlayerDataManagerTest, UnknownUnitsAndRepeatedEntriesOfACurrentSaveAreSkipped)
{
    CPlayerDataSerialized record = OldRecord();
    record.Units.Units.push_back({static_cast<EUnit>(4242), ETeam::Player, {2, 0}, SUnit::kOnBoard});
    record.Store.ClaimedRewards = {{EReward::NoAds, 1}, {EReward::NoAds, 1}};
    // Written by the current handler, so the result is Loaded and not Repaired. The bad entries
    // are dropped one by one as the parts read them, and the two good units stay.
    ASSERT_EQ(handler.Save(record, "PlayerData.bin"), ESaveHandlerResult::NoProblemDetected);

    PexoraTest::CLogCapture log;
    const auto manager = MakeManager();
    EXPECT_EQ(manager->Load(), EPlayerDataLoadResult::Loaded);
    EXPECT_EQ(manager->Units().GetUnits().size(), 2u);
    // The repeated entry is skipped, not added to the first, which would give 2.
    EXPECT_EQ(manager->Store().GetClaimedRewardCount(EReward::NoAds), 1);
    EXPECT_TRUE(log.Contains("unknown kind 4242"));
    EXPECT_TRUE(log.Contains("claimed reward NoAds twice"));
}

TEST_F(PlayerDataManagerTest, AFailedSaveIsReportedLoggedAndKeepsTheOldFile)
{
    const auto manager = MakeManager();
    manager->Load();
    ASSERT_EQ(manager->Save(), ESaveHandlerResult::NoProblemDetected);
    const Bytes saved = ReadFile(SavePath());

    storage.SetFreeSpaceMegabytes(0);
    // Changes the data so that a file written in spite of the error would differ from the saved
    // bytes.
    manager->Progress().IncreaseLevel();
    PexoraTest::CLogCapture log;
    EXPECT_EQ(manager->Save(), ESaveHandlerResult::NotEnoughSpace);
    EXPECT_TRUE(log.Contains("Saving the player data to PlayerData.bin failed: not enough space"));
    EXPECT_EQ(ReadFile(SavePath()), saved);
    EXPECT_EQ(manager->Progress().Level(), 2) << "the data in memory stays";
}

TEST_F(PlayerDataManagerTest, SavingBeforeTheLoadLeavesTheSaveFileAlone)
{
    ASSERT_EQ(CSaveHandlerVersion5().Save(OldRecord(), "PlayerData.bin"),
              ESaveHandlerResult::NoProblemDetected);
    const Bytes saved = ReadFile(SavePath());
    PexoraTest::CLogCapture log;
    // A manager that has not loaded holds none of the player's progress. Writing it would replace
    // the level 8 record on disk, so Save gives up before it touches the file.
    EXPECT_EQ(MakeManager()->Save(), ESaveHandlerResult::UnknownProblem);
    EXPECT_EQ(log.Count("saved before it was loaded"), 1u);
    EXPECT_EQ(ReadFile(SavePath()), saved);
}

TEST_F(PlayerDataManagerTest, DisposeRemovesTheQualityAndRewardListeners)
{
    const auto manager = MakeManager();
    manager->Load();
    int calls = 0;
    // The two listeners sit on different events, so the same key can be used for both, and they
    // share one counter.
    manager->Settings().OnQualityChange.AddListener(
        VelmoEngine::CAction<ESettingsQuality>::Keyed(this, [&calls](ESettingsQuality) { ++calls; }));
    manager->Store().OnRewardChange.AddListener(
        VelmoEngine::CAction<EReward>::Keyed(this, [&calls](EReward) { ++calls; }));
    manager->Dispose();
    // Settings and store still accept changes after Dispose, but no listener is left to hear of
    // them.
    manager->Settings().ChangeQuality(ESettingsQuality::Low);
    manager->Store().AddReward(EReward::NoAds);
    EXPECT_EQ(calls, 0);
}
}  // namespace
