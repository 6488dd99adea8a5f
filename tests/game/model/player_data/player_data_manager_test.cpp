/*
 * Runs the player data manager on files in a temporary storage and checks what a load returns,
 * what is on disk afterwards and what was logged. A test typically puts a save in place through a
 * manager, a save handler or raw bytes, then loads it with a fresh manager that shares no memory
 * with the writer. A load ends as a new player, loaded, repaired, replaced with the bad file kept
 * aside, or refused with the file untouched. Saving needs a load that was not refused. The base
 * fixture's fake clock makes all times exact, including those in the names of kept files.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "game/model/player_data/player_data_manager.h"
#include "game/model/player_data/save_handler_pexora.h"
#include "platform/files/resource_files.h"
#include "platform/files/storage.h"
#include "platform/json/json.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_folder.h"
#include "tests/common/temp_storage.h"
#include "tests/game/model/player_data/player_data_fixture.h"

namespace
{
using namespace Pexora;
using VelmoEngine::ESaveHandlerResult;
using Bytes = std::vector<std::uint8_t>;

// Writes files as the game's previous release did.
class CSaveHandlerVersion5 final : public VelmoEngine::CSaveHandler
{
public:
    // The reported version is the only difference from the base handler. It decides how a load
    // ends: the old record written this way is Repaired, while records written by the current
    // handler end as Loaded.
    std::int32_t GetVersion() const override { return 5; }
};

class PlayerDataManagerTest : public PexoraTest::CPlayerDataTest
{
protected:
    void SetUp() override
    {
        CPlayerDataTest::SetUp();
        // MakeManager copies the hooks into each manager, so they are filled in here, before a
        // test can make one. The lists keep each call, so a value reported twice shows up as two
        // entries.
        hooks.SetCrashReportUserId = [this](const std::string& id) { crashReportIds.push_back(id); };
        hooks.SetAnalyticsUserId = [this](const std::string& id) { analyticsIds.push_back(id); };
        hooks.SetAnalyticsSeed = [this](int seed) { analyticsSeeds.push_back(seed); };
    }

    std::unique_ptr<CPlayerDataManager> MakeManager()
    {
        auto manager = std::make_unique<CPlayerDataManager>(handler, ShippedResources());
        // Has to happen before Load, which is when the ids and the seed are reported.
        manager->Hooks() = hooks;
        return manager;
    }

    // A player of the previous format past the tutorial, saved right after a victory: no enemy is left.
    static CPlayerDataSerialized OldRecord()
    {
        CPlayerDataSerialized record;
        record.Profile = {"oldplayer123", 77, 63700000000, 63700000500};
        record.Currency.Currencies = {{ECurrency::SoftCurrency, 900}, {ECurrency::HardCurrency, 12}};
        record.Units.Units = {{EUnit::Melee_03, ETeam::Player, {0, 0}, {0, 0}},
                              {EUnit::Range_02, ETeam::Player, {1, 0}, {0, 0}}};
        record.Progress.Level = 8;
        // This state is far enough for the record to be worth keeping; the same record at
        // PlayThirdLevel is replaced by a new player.
        record.Progress.TutorialState = ETutorialState::OpenWorld;
        // Only the range counter is set. The melee counter is left for the repair to work out from
        // the units.
        record.Progress.BoughtUnitsRange = 3;
        record.Challenges.DailyChallenges = {{EDailyChallenge::WinBattles, false, false, 1}};
        // 86400 seconds, one day, after the profile's first time.
        record.Challenges.NextReset = 63700086400;
        return record;
    }

    static std::string Json(const CPlayerDataSerialized& record)
    {
        std::string error;
        return Platform::CJson::Write(record, error).value_or(error);
    }

    static std::filesystem::path SavePath()
    {
        // Asked from the save handler, so the tests look at the very file that Save writes.
        return VelmoEngine::CSaveHandler::GetFilePath("PlayerData.bin");
    }
    // The damaged saves kept aside so far, oldest first.
    static std::vector<std::filesystem::path> KeptAsidePaths()
    {
        std::vector<std::filesystem::path> kept;
        // With an error code the iterator does not throw when the folder is missing; the loop is
        // then empty and so is the result.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(SavePath().parent_path(), error))
            if (entry.path().filename().string().starts_with("PlayerData.bin.corrupt"))
                kept.push_back(entry.path());
        std::sort(kept.begin(), kept.end(),
                  [](const auto& a, const auto& b) {
                      // Shorter names come first because copies made in the same second differ by
                      // a counter at the end: none, then -2, -3 and so on. By text alone -10 would
                      // sort before -2.
                      return a.string().size() != b.string().size() ? a.string().size() < b.string().size()
                                                                    : a < b;
                  });
        return kept;
    }
    static void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
    {
        // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(Platform::CStorage::CreateDirectories(path.parent_path()));
        ASSERT_TRUE(Platform::CStorage::WriteAtomic(path, bytes));
    }
    static Bytes ReadFile(const std::filesystem::path& path)
    {
        // A missing or unreadable file gives an empty vector, so comparing it with a real save
        // fails instead of throwing.
        return Platform::CStorage::ReadAll(path).value_or(Bytes{});
    }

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

    // Whole lists are compared, so each hook must have been called exactly once.
    EXPECT_EQ(crashReportIds, std::vector{manager->Profile().Id()});
    EXPECT_EQ(analyticsIds, std::vector{manager->Profile().Id()});
    EXPECT_EQ(analyticsSeeds, std::vector{manager->Profile().Seed()});
    EXPECT_FALSE(Platform::CStorage::Exists(SavePath())) << "nothing is written until the game saves";
}

TEST_F(PlayerDataManagerTest, ASavedPlayerLoadsBackAsItWas)
{
    const auto first = MakeManager();
    first->Load();
    first->Progress().CompleteBattle(EBattleResult::Victory);
    first->Units().AddUnit(EUnit::Melee_02);
    first->Ads()[EAdSourceRewarded::ArenaWheel].SetRewardIsTaken();
    // Moves an hour on, so that the save time checked below differs from the time at which the
    // player was created.
    clock.Advance(3600);
    ASSERT_EQ(first->Save(), ESaveHandlerResult::NoProblemDetected);
    EXPECT_EQ(first->Profile().SaveTime(), CTime::GetTime());

    const auto second = MakeManager();
    EXPECT_EQ(second->Load(), EPlayerDataLoadResult::Loaded);
    // Comparing the JSON of both records covers every serialised field at once, the save time
    // included.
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
    // The old record left this counter unset, so it is worked out from the one melee unit: 2 to
    // the power of (3 - 1) is 4.
    EXPECT_EQ(manager->Progress().BoughtUnitsMelee(), 4) << "a rank-3 unit is four bought units";
    EXPECT_EQ(manager->Progress().BoughtUnitsRange(), 3) << "a counter that is set stays";
    // Challenges do not survive the repair: the record held one and a reset time, and both are
    // cleared.
    EXPECT_TRUE(manager->Challenges().DailyChallenges().empty());
    EXPECT_EQ(manager->Challenges().NextReset(), 0);
    // A repaired save is not a damaged one, so no copy of it is made.
    EXPECT_TRUE(KeptAsidePaths().empty());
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
    const std::vector<SCase> cases{
        {"random bytes", [] { WriteFile(SavePath(), Bytes(300, 0x5a)); }},
        {"a header only", [] { WriteFile(SavePath(), Bytes(19, 0)); }},
        {"JSON that is no player record",
         [this] {
             // Here the file itself is well formed and has the current version; only its content,
             // a JSON string, is no player record.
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
        {"larger than any save",
         [] { WriteFile(SavePath(), Bytes(VelmoEngine::CSaveHandler::MaxFileSize + 1, 0x11)); }},
    };
    // The cases run one after the other at the same second: every bad load keeps its file beside the
    // earlier ones.
    std::vector<Bytes> keptBefore;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        c.Write();
        // Read before the load, because afterwards the bytes are expected under the name of the
        // kept copy.
        const Bytes damaged = ReadFile(SavePath());

        PexoraTest::CLogCapture log;
        const auto manager = MakeManager();
        EXPECT_EQ(manager->Load(), EPlayerDataLoadResult::Replaced);
        const std::vector<std::filesystem::path> kept = KeptAsidePaths();
        // Asserted, since kept.back() below is undefined on an empty list.
        ASSERT_EQ(kept.size(), keptBefore.size() + 1);
        // Both lists run from oldest to newest, so the same index means the same copy.
        for (std::size_t i = 0; i < keptBefore.size(); ++i)
            EXPECT_EQ(ReadFile(kept[i]), keptBefore[i]) << "an earlier copy stays as it was";
        EXPECT_EQ(ReadFile(kept.back()), damaged);
        EXPECT_EQ(log.Count("it is kept as " + kept.back().filename().string() + " and a new player starts"),
                  1u);
        // A line always finds itself once, so a higher count means that the same message was
        // logged again.
        for (const std::string& line : log.Lines())
            EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), line), 1)
                << "logged twice: " << line;
        EXPECT_EQ(manager->Progress().Level(), 1);
        EXPECT_EQ(manager->Currency().GetCurrency(ECurrency::SoftCurrency).Value, 50);

        // Unlike a refused load, a replaced one leaves the manager free to save, and that file
        // then loads normally.
        ASSERT_EQ(manager->Save(), ESaveHandlerResult::NoProblemDetected);
        EXPECT_EQ(ReadFile(kept.back()), damaged) << "saving the new player leaves the copy alone";
        EXPECT_EQ(MakeManager()->Load(), EPlayerDataLoadResult::Loaded);
        keptBefore.push_back(damaged);
    }
    // The clock stands still through all five cases, so the copies share one time stamp. The first
    // has no counter and the fifth ends in -5.
    EXPECT_EQ(KeptAsidePaths().front().filename(), "PlayerData.bin.corrupt-20240101-000000");
    EXPECT_EQ(KeptAsidePaths().back().filename(), "PlayerData.bin.corrupt-20240101-000000-5");
}

TEST_F(PlayerDataManagerTest, UnknownUnitsAndRepeatedEntriesOfACurrentSaveAreSkipped)
{
    CPlayerDataSerialized record = OldRecord();
    // No unit kind has the number 4242, so this entry is dropped and the two valid units stay.
    record.Units.Units.push_back({static_cast<EUnit>(4242), ETeam::Player, {2, 0}, SUnit::kOnBoard});
    // The repeated reward must count once, not add up to 2.
    record.Store.ClaimedRewards = {{EReward::NoAds, 1}, {EReward::NoAds, 1}};
    // Written with the current version, so the load counts as Loaded although entries are dropped
    // from it.
    ASSERT_EQ(handler.Save(record, "PlayerData.bin"), ESaveHandlerResult::NoProblemDetected);

    PexoraTest::CLogCapture log;
    const auto manager = MakeManager();
    EXPECT_EQ(manager->Load(), EPlayerDataLoadResult::Loaded);
    EXPECT_EQ(manager->Units().GetUnits().size(), 2u);
    EXPECT_EQ(manager->Store().GetClaimedRewardCount(EReward::NoAds), 1);
    EXPECT_TRUE(log.Contains("Save value Units.Units was out of range: 1 entries of unknown kinds"));
    EXPECT_TRUE(log.Contains("claimed reward NoAds twice"));
}

TEST_F(PlayerDataManagerTest, AFailedSaveIsReportedLoggedAndKeepsTheOldFile)
{
    const auto manager = MakeManager();
    manager->Load();
    ASSERT_EQ(manager->Save(), ESaveHandlerResult::NoProblemDetected);
    const Bytes saved = ReadFile(SavePath());

    // Stands for a full disk. The level then goes from 1 to 2, so the memory holds something that
    // the file does not.
    storage.SetFreeSpaceMegabytes(0);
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
    // A manager that has not loaded holds only starting values; writing them would wipe out the
    // level 8 player on disk.
    EXPECT_EQ(MakeManager()->Save(), ESaveHandlerResult::UnknownProblem);
    EXPECT_EQ(log.Count("saved before it was loaded"), 1u);
    EXPECT_EQ(ReadFile(SavePath()), saved);
}

TEST_F(PlayerDataManagerTest, DisposeRemovesTheQualityAndRewardListeners)
{
    const auto manager = MakeManager();
    manager->Load();
    int calls = 0;
    // These listeners come from outside the manager, so the test shows that Dispose clears the
    // events and not just the manager's own entries.
    manager->Settings().OnQualityChange.AddListener(
        VelmoEngine::CAction<ESettingsQuality>::Keyed(this, [&calls](ESettingsQuality) { ++calls; }));
    manager->Store().OnRewardChange.AddListener(
        VelmoEngine::CAction<EReward>::Keyed(this, [&calls](EReward) { ++calls; }));
    manager->Dispose();
    // The device starts at Epic, so Low is a real change that would call any listener still
    // attached.
    manager->Settings().ChangeQuality(ESettingsQuality::Low);
    manager->Store().AddReward(EReward::NoAds);
    EXPECT_EQ(calls, 0);
}
}  // namespace

namespace
{
// The system's answer to every read of the save, as a user without the rights or a failing disk gets it.
void RefuseReadsOfTheSave(int error)
{
    // Fails reads of the save with the given error number and answers 0, no fault, to everything
    // else, so writes still go through. The provider is static and stays in force until it is
    // replaced, so the test has to clear it.
    Platform::CStorage::SetFaultProvider(
        [error](Platform::CStorage::EAccess access, const std::filesystem::path& path) {
            return access == Platform::CStorage::EAccess::Read && path.filename() == "PlayerData.bin" ? error
                                                                                                      : 0;
        });
}

TEST_F(PlayerDataManagerTest, ASaveThatCannotBeReadIsRefusedAndLeftUntouched)
{
    struct SCase
    {
        const char* Name;
        std::function<void()> Block;
    };
    const std::vector<SCase> cases{
        {"permission denied", [] { RefuseReadsOfTheSave(EACCES); }},
        {"an I/O error", [] { RefuseReadsOfTheSave(EIO); }},
        {"a folder in its place",
         []
         {
             std::filesystem::remove(SavePath());
             std::filesystem::create_directory(SavePath());
         }},
        {"a FIFO in its place",
         []
         {
             // Opening a FIFO for reading normally blocks until a writer comes, so a load that
             // simply opened the path would hang here.
             std::filesystem::remove(SavePath());
             ASSERT_EQ(mkfifo(SavePath().c_str(), 0600), 0);
         }},
        {"a link to a device",
         []
         {
             // This device never reaches an end of file, so reading the link to its end would not
             // finish.
             std::filesystem::remove(SavePath());
             std::filesystem::create_symlink("/dev/zero", SavePath());
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        const auto first = MakeManager();
        // The previous case removed its file, so each round starts as a new player and leaves a
        // genuine save for Block to act on.
        first->Load();
        first->Progress().IncreaseLevel();
        ASSERT_EQ(first->Save(), ESaveHandlerResult::NoProblemDetected);
        c.Block();
        // symlink_status looks at the link itself and not its target, so a link swapped for a
        // regular file would be noticed.
        const auto before = std::filesystem::symlink_status(SavePath()).type();

        PexoraTest::CLogCapture log;
        const auto manager = MakeManager();
        EXPECT_EQ(manager->Load(), EPlayerDataLoadResult::Refused);
        EXPECT_NE(manager->RefusalReason().find(SavePath().string()), std::string::npos)
            << manager->RefusalReason();
        // The file may still hold the player's progress, so a refused load has to block later
        // saves as well.
        EXPECT_EQ(manager->Save(), ESaveHandlerResult::UnknownProblem) << "nothing may replace it";
        EXPECT_TRUE(KeptAsidePaths().empty());
        EXPECT_EQ(std::filesystem::symlink_status(SavePath()).type(), before);

        // Clears the fault and removes the obstacle for the next case. Removing a link leaves its
        // target alone.
        Platform::CStorage::SetFaultProvider({});
        std::filesystem::remove(SavePath());
    }
}

TEST_F(PlayerDataManagerTest, ABrokenPasswordSettingLeavesTheSaveAlone)
{
    const auto first = MakeManager();
    first->Load();
    ASSERT_EQ(first->Save(), ESaveHandlerResult::NoProblemDetected);
    const Bytes saved = ReadFile(SavePath());

    const PexoraTest::CTempFolder emptyResources;
    const char* variable = std::getenv(VelmoEngine::CSaveHandler::PasswordVariable);
    // Copied before unsetenv, after which the pointer from getenv may no longer be valid.
    const std::string previous = variable ? variable : "";
    unsetenv(VelmoEngine::CSaveHandler::PasswordVariable);
    // With the variable unset and an empty resource folder, the load has nowhere left to find the
    // password.
    Platform::CResourceFiles::SetRoot(emptyResources.Path());
    const auto manager = MakeManager();
    const EPlayerDataLoadResult result = manager->Load();
    // Root and variable belong to the whole process, so they are put back before the results are
    // checked. The variable is set again only if it existed, since unset and empty are different
    // states.
    Platform::CResourceFiles::SetRoot({});
    if (variable)
        setenv(VelmoEngine::CSaveHandler::PasswordVariable, previous.c_str(), 1);

    EXPECT_EQ(result, EPlayerDataLoadResult::Refused);
    EXPECT_NE(manager->RefusalReason().find("password"), std::string::npos);
    EXPECT_EQ(ReadFile(SavePath()), saved);
    EXPECT_TRUE(KeptAsidePaths().empty()) << "the file is not declared damaged";
}

TEST_F(PlayerDataManagerTest, TemporaryFilesOfAnInterruptedSaveGoAtTheNextLoad)
{
    const auto first = MakeManager();
    first->Load();
    ASSERT_EQ(first->Save(), ESaveHandlerResult::NoProblemDetected);
    const std::filesystem::path folder = SavePath().parent_path();
    WriteFile(folder / "PlayerData.bin.tmp.a1B2c3", Bytes(40, 1));
    WriteFile(folder / "PlayerData.bin.tmp.zzzzzz", Bytes(40, 2));
    // Same ending but another base name: the clean-up must go by the save's own file name and not
    // by the .tmp part.
    WriteFile(folder / "Other.bin.tmp.a1B2c3", Bytes(40, 3));

    EXPECT_EQ(MakeManager()->Load(), EPlayerDataLoadResult::Loaded);
    EXPECT_FALSE(std::filesystem::exists(folder / "PlayerData.bin.tmp.a1B2c3"));
    EXPECT_FALSE(std::filesystem::exists(folder / "PlayerData.bin.tmp.zzzzzz"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Other.bin.tmp.a1B2c3")) << "another file's are not ours";
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(PlayerDataManagerTest, HostileValuesAreBroughtIntoRangeWithOneLinePerField)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    // Both values come from the fixed clock, so the limits applied during the load can be compared
    // exactly.
    const int64_t now = CTime::GetTime();
    const int64_t today = CTime::GetDay();
    CPlayerDataSerialized record = OldRecord();
    record.Profile.Seed = -5;
    record.Profile.SaveTime = now + 1'000'000'000;
    // Three outcomes in one list: the negative amount becomes 0, the largest int is in range and
    // stays, and the unknown kind 77 is dropped, which leaves two currencies.
    record.Currency.Currencies = {
        {ECurrency::SoftCurrency, -100}, {ECurrency::HardCurrency, kMax}, {static_cast<ECurrency>(77), 5}};
    // A known unit on a square off the board is moved and not dropped, so with the two old units
    // and the enemy below four remain.
    record.Units.Units.push_back({EUnit::Melee_01, ETeam::Player, {9, 9}, SUnit::kOnBoard});
    // An enemy stands on the enemy's half of the board: in range, kept.
    record.Units.Units.push_back({EUnit::Melee_02, ETeam::Enemy, {1, 4}, SUnit::kOnBoard});
    record.Progress.Level = -3;
    record.Progress.VictoryCount = -1;
    record.Progress.DefeatSeries = kMax;
    record.Progress.TutorialState = static_cast<ETutorialState>(-8);
    record.Other.LastClaimedTreasureHuntRewardIndex = 1000;
    record.Other.LastDaySeenDailyReward = today + 100'000;
    record.Other.OfflineEarningsTime = -1;
    // Two entries with a negative count, yet the field may be logged only once.
    record.Ads.Ads = {{EAdSourceRewarded::BuyUnit, true, -4, today},
                      {EAdSourceRewarded::ArenaWheel, false, -2, today}};
    record.Challenges.NextReset = now + 1'000'000'000;
    ASSERT_EQ(handler.Save(record, "PlayerData.bin"), ESaveHandlerResult::NoProblemDetected);

    PexoraTest::CLogCapture log;
    const auto manager = MakeManager();
    ASSERT_EQ(manager->Load(), EPlayerDataLoadResult::Loaded);

    // The last valid index is one less than the number of rewards, and the stored 1000 is brought
    // down to it.
    const int treasureRewards = static_cast<int>(ShippedResources().TreasureHunt().Rewards.size());
    struct SField
    {
        const char* Name;
        int64_t Value;
        int64_t Expected;
    };
    // Each row pairs the field name used in the log with the value after the load, so the loop
    // checks the correction and its message together.
    const SField fields[] = {
        {"Profile.Seed", manager->Profile().Seed(), 0},
        {"Profile.SaveTime", manager->Profile().SaveTime(), now},
        {"Currency.Currencies.Value", manager->Currency().GetCurrency(ECurrency::SoftCurrency).Value, 0},
        {"Currency.Currencies", static_cast<int64_t>(manager->Currency().GetCurrencies().size()), 2},
        {"Units.Units", static_cast<int64_t>(manager->Units().GetUnits().size()), 4},
        {"Progress.Level", manager->Progress().Level(), 1},
        {"Progress.VictoryCount", manager->Progress().VictoryCount(), 0},
        {"Progress.TutorialState", ToInt(manager->Progress().TutorialState()),
         ToInt(ETutorialState::Opening)},
        {"Other.LastClaimedTreasureHuntRewardIndex", manager->Other().LastClaimedTreasureHuntRewardIndex(),
         treasureRewards - 1},
        {"Other.LastDaySeenDailyReward", manager->Other().LastDaySeenDailyReward(), today},
        {"Other.OfflineEarningsTime", manager->Other().OfflineEarningsTime(), 0},
        {"Ads.Ads.AdsWatchedCount", manager->Ads()[EAdSourceRewarded::ArenaWheel].AdsWatchedCount(), 0},
        {"Challenges.NextReset", manager->Challenges().NextReset(), now},
    };
    for (const SField& field : fields)
    {
        SCOPED_TRACE(field.Name);
        EXPECT_EQ(field.Value, field.Expected);
        // The words after the name matter: without them Currency.Currencies would also match the
        // line for Currency.Currencies.Value.
        EXPECT_EQ(log.Count(std::string("Save value ") + field.Name + " was out of range"), 1u);
    }
    for (const SUnit& unit : manager->Units().GetUnits())
        EXPECT_NE(unit.Position, (Vector2Int{9, 9})) << "the unit off the board gets a free place";
    EXPECT_EQ(manager->Currency().GetCurrency(ECurrency::HardCurrency).Value, kMax) << "in range, kept";
    EXPECT_EQ(log.Count("Save value Profile.PlayerGeneratedTime"), 0u) << "in range, not logged";

    // Sums at the top of the int range stay there instead of wrapping.
    manager->Currency().AddCurrency(ECurrency::HardCurrency, 10);
    EXPECT_EQ(manager->Currency().GetCurrency(ECurrency::HardCurrency).Value, kMax);
    // The series was loaded at the largest int, so one more defeat is the step that would
    // overflow.
    manager->Progress().CompleteBattle(EBattleResult::Defeat);
    EXPECT_EQ(manager->Progress().DefeatSeries(), kMax);
    manager->Progress().SetLevel(kMax);
    manager->Progress().IncreaseLevel();
    EXPECT_EQ(manager->Progress().Level(), kMax);
}
}  // namespace
