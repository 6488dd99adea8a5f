/*
 * Runs the daily challenges manager over a fake wall clock, a small challenge table and scripted
 * random indices, so that the drawn ids and the reset moments are known beforehand. The manager's
 * constructor either draws a set or keeps the stored one; after that the tests move the clock,
 * step the world and read the set back from the player data. Events land in lists and counters of
 * the fixture. The player data outlives the manager, so destroying the manager and building
 * another over the same data plays a restart of the game.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/model/economy/daily_challenges_manager.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/player_data/save_handler_pexora.h"
#include "game/model/systems/time.h"
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/time/wall_clock.h"
#include "tests/common/allocation_counter.h"
#include "tests/common/log_capture.h"
#include "tests/game/model/economy/daily_challenge_table.h"
#include "tests/game/model/player_data/player_data_fixture.h"

namespace
{
using namespace Pexora;
using enum EDailyChallenge;

constexpr int64_t kDay = 86400;
// A UTC midnight; the player's zone is two hours ahead of UTC.
constexpr int64_t kUtcMidnight = 1'700'006'400 - 1'700'006'400 % kDay;
// Local midnight comes this much earlier than the UTC one, which is why the offset is subtracted
// when the start time is worked out.
constexpr int64_t kZoneOffset = 2 * 3600;
// 23:59:30 local time, 30 seconds before the local midnight.
constexpr int64_t kHalfMinuteBeforeMidnight = kUtcMidnight + kDay - kZoneOffset - 30;

// The order of the fields matters: host is made from world, table refers into records, and
// playerData takes saveHandler, so each must follow what it is built from. The manager is declared
// after the objects it is given and is empty until a test builds it.
class DailyChallengesManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { Platform::CWallClock::Install(&clock); }
    void TearDown() override
    {
        // Destroyed while the fake clock is still installed, so that the manager's whole life runs
        // on the same time source.
        manager.reset();
        Platform::CWallClock::Install(nullptr);
    }

    // Starts the game: draws KillEnemyAnts, CompleteAll, Pexora and WatchAds when a set is due.
    CDailyChallengesManager& Start()
    {
        // Picks index 0 of the mandatory records, index 3 of the four medium ones, index 0 of the
        // three medium ones left and index 0 of the light ones. When no set is due these indices
        // stay in the script for a later draw.
        random.Script({0, 3, 0, 0});
        manager = std::make_unique<CDailyChallengesManager>(
            playerData, table, host, random.Source(), [this](EDailyChallenge id) { reported.push_back(id); });
        // The listeners are attached after the constructor has run, so a set drawn there is not
        // counted: generated counts just the resets that follow during the run.
        manager->OnNewChallengesGenerated.AddListener({this, &DailyChallengesManagerTest::OnGenerated});
        manager->OnChallengeCompleted.AddListener({this, &DailyChallengesManagerTest::OnCompleted});
        return *manager;
    }
    std::vector<EDailyChallenge> Ids() const
    {
        std::vector<EDailyChallenge> ids;
        for (const CDailyChallenge& challenge : playerData.Challenges().DailyChallenges())
            ids.push_back(challenge.Id());
        return ids;
    }
    // Gives -1 for an id outside the current set, which keeps a missing challenge apart from one
    // with no progress.
    int ProgressOf(EDailyChallenge id) const
    {
        for (const CDailyChallenge& challenge : playerData.Challenges().DailyChallenges())
            if (challenge.Id() == id)
                return challenge.CurrentProgress();
        return -1;
    }
    // Moves the wall clock on and runs one frame.
    void Pass(int64_t seconds)
    {
        // The clock moves before the step, so the frame already sees the new time. The frame
        // itself is 16 ms long however many seconds pass, so a reset follows the wall clock and
        // not the summed frame times.
        clock.Advance(seconds);
        world.Step(0.016);
    }

    Platform::CFakeWallClock clock{kHalfMinuteBeforeMidnight, kZoneOffset};
    Platform::CWorld world;
    Platform::CComponent& host = *world.CreateObject("GameController").AddComponent<Platform::CComponent>();
    PexoraTest::CDailyChallengeTable records;
    const CResourceManagerChallenge& table = records.Table();
    CSaveHandlerPexora saveHandler;
    CPlayerDataManager playerData{saveHandler, PexoraTest::ShippedResources()};
    PexoraTest::CScriptedRandom random;
    std::unique_ptr<CDailyChallengesManager> manager;

    int generated = 0;
    std::vector<EDailyChallenge> completed;
    // Filled by the callback given to the constructor, while completed is filled by the event;
    // comparing the two shows that both tell the same ids in the same order.
    std::vector<EDailyChallenge> reported;
    void OnGenerated() { ++generated; }
    void OnCompleted(EDailyChallenge id) { completed.push_back(id); }
};

TEST_F(DailyChallengesManagerTest, FirstStartDrawsASetDueAtTheNextLocalMidnight)
{
    // A series left from before, to show that drawing a set also clears the daily victory series.
    playerData.Progress().SetVictorySeriesDaily(4);
    const CDailyChallengesManager& started = Start();

    EXPECT_EQ(Ids(), (std::vector<EDailyChallenge>{KillEnemyAnts, CompleteAll, Pexora, WatchAds}));
    EXPECT_EQ(ProgressOf(KillEnemyAnts), 0);
    EXPECT_EQ(playerData.Challenges().NextReset(), CTime::GetTime() + 30);
    EXPECT_EQ(playerData.Progress().VictorySeriesDaily(), 0);
    EXPECT_EQ(started.GetTimeUntilNextReset(), 30);
}

TEST_F(DailyChallengesManagerTest, StartBeforeTheStoredResetKeepsTheSetAndItsProgress)
{
    Start().AddChallengeProgress(Pexora, 2);
    // The old manager must go first: the assignment in Start builds the new one before it would
    // release the old, and for a moment two would work on the same data and host.
    manager.reset();
    playerData.Progress().SetVictorySeriesDaily(2);

    // One second short of the stored reset, so the second start keeps the set, and its progress
    // goes on from 2 to 3.
    clock.Advance(29);
    Start().AddChallengeProgress(Pexora, 1);

    EXPECT_EQ(Ids(), (std::vector<EDailyChallenge>{KillEnemyAnts, CompleteAll, Pexora, WatchAds}));
    EXPECT_EQ(ProgressOf(Pexora), 3);
    EXPECT_EQ(playerData.Progress().VictorySeriesDaily(), 2);
}

TEST_F(DailyChallengesManagerTest, StartAtOrAfterTheStoredResetDrawsANewSet)
{
    Start().AddChallengeProgress(Pexora, 2);
    const int64_t storedReset = playerData.Challenges().NextReset();
    manager.reset();

    clock.Advance(30);  // exactly the local midnight
    Start();

    EXPECT_EQ(ProgressOf(Pexora), 0);
    // No time is left to the midnight that has just come, so the set is due at once ...
    EXPECT_EQ(playerData.Challenges().NextReset(), storedReset);
    EXPECT_EQ(manager->GetTimeUntilNextReset(), 0);
    // ... and the timer, due at once as well, makes the one for the following midnight.
    const int generatedAtStart = generated;
    world.Step(0.016);
    EXPECT_EQ(generated, generatedAtStart + 1);
    EXPECT_EQ(playerData.Challenges().NextReset(), storedReset + kDay);
}

TEST_F(DailyChallengesManagerTest, TimerResetsAtEveryMidnightOfARun)
{
    Start().AddChallengeProgress(Pexora, 2);

    Pass(29);
    EXPECT_EQ(generated, 0);
    Pass(1);
    EXPECT_EQ(generated, 1);
    // The script is used up by now, so this reset takes index 0 four times and gives
    // KillEnemyAnts, Pexora, BuyAnts and WatchAds. Pexora is in the new set again, hence 0 and not
    // -1.
    EXPECT_EQ(ProgressOf(Pexora), 0);
    EXPECT_EQ(playerData.Challenges().NextReset(), CTime::GetTime() + kDay);

    manager->AddChallengeProgress(Pexora, 2);
    Pass(kDay - 1);
    EXPECT_EQ(generated, 1);
    Pass(1);
    EXPECT_EQ(generated, 2);
    EXPECT_EQ(ProgressOf(Pexora), 0);
    EXPECT_EQ(playerData.Challenges().NextReset(), CTime::GetTime() + kDay);
}

TEST_F(DailyChallengesManagerTest, WaitingForMidnightAllocatesNothing)
{
    Start();
    // One frame runs before counting, so what the first frame sets up is left out. With the twenty
    // that follow 21 seconds pass, still short of the midnight at 30.
    Pass(1);
    PexoraTest::CAllocationCounter allocations;
    for (int frame = 0; frame < 20; ++frame)
        Pass(1);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(generated, 0);
}

TEST_F(DailyChallengesManagerTest, GameResumedAfterSeveralMidnightsResetsOnceOnItsFirstFrame)
{
    Start();
    world.SendAppPause(true);
    clock.Advance(3 * kDay + 3600);  // to 00:59:30, no frames run while in the background
    world.SendAppPause(false);

    // Four midnights went by during the pause, yet the first frame makes a single reset; the
    // second frame shows that none is queued for the others.
    world.Step(0.016);
    world.Step(0.016);

    EXPECT_EQ(generated, 1);
    // From 00:59:30 to the next midnight it is 86400 - 3600 + 30 = 82830 seconds.
    EXPECT_EQ(playerData.Challenges().NextReset(), CTime::GetTime() + kDay - 3600 + 30);
}

TEST_F(DailyChallengesManagerTest, FinishingAChallengeCountsForCompleteAllFirst)
{
    CDailyChallengesManager& challenges = Start();
    challenges.AddChallengeProgress(KillEnemyAnts, 90);
    EXPECT_TRUE(completed.empty());

    challenges.AddChallengeProgress(KillEnemyAnts, 40);  // clamped at 100
    EXPECT_EQ(ProgressOf(KillEnemyAnts), 100);
    EXPECT_EQ(ProgressOf(CompleteAll), 1);
    EXPECT_EQ(completed, (std::vector<EDailyChallenge>{KillEnemyAnts}));
    EXPECT_EQ(reported, completed);

    challenges.AddChallengeProgress(Pexora, 10);
    // The amount of 5 is cut to the 2 that WatchAds needs. CompleteAll gets its third point before
    // WatchAds is announced, so it stands ahead of WatchAds in the list below.
    challenges.SetChallengeProgress(WatchAds, 5);  // the third finished challenge finishes CompleteAll
    EXPECT_EQ(ProgressOf(WatchAds), 2);
    EXPECT_EQ(completed, (std::vector<EDailyChallenge>{KillEnemyAnts, Pexora, CompleteAll, WatchAds}));
    EXPECT_EQ(reported, completed);
}

TEST_F(DailyChallengesManagerTest, ProgressIgnoresOtherChallengesNegativeAmountsAndFinishedOnes)
{
    CDailyChallengesManager& challenges = Start();
    challenges.AddChallengeProgress(BuyAnts, 5);  // not drawn today
    challenges.AddChallengeProgress(Pexora, -3);
    EXPECT_EQ(ProgressOf(Pexora), 0);

    challenges.AddChallengeProgress(Pexora, 10);
    // A finished challenge takes neither more progress nor a lower value, and CompleteAll stays at
    // 1, so finishing is counted once.
    challenges.AddChallengeProgress(Pexora, 1);
    challenges.SetChallengeProgress(Pexora, 0);
    EXPECT_EQ(ProgressOf(Pexora), 10);
    EXPECT_EQ(ProgressOf(CompleteAll), 1);
    EXPECT_EQ(completed, (std::vector<EDailyChallenge>{Pexora}));
}

TEST_F(DailyChallengesManagerTest, VictorySeriesSetsItsChallengeDownAndUpUntilItIsReached)
{
    // Draws KillEnemyAnts, Pexora, BuyAnts and WinBattlesInRow. The manager is built here because
    // Start would add its own indices, and it gets no report callback, which the constructor
    // allows.
    random.Script({0, 0, 0, 2});  // WinBattlesInRow as the light challenge, needs 3
    manager = std::make_unique<CDailyChallengesManager>(playerData, table, host, random.Source());
    manager->SetChallengeProgress(WinBattlesInRow, 2);
    manager->SetChallengeProgress(WinBattlesInRow, 0);
    EXPECT_EQ(ProgressOf(WinBattlesInRow), 0);
    // Until now the value could fall back to 0, as after a lost battle. Setting 4 is cut to 3 and
    // finishes the challenge, so the later 1 changes nothing.
    manager->SetChallengeProgress(WinBattlesInRow, 4);
    EXPECT_EQ(ProgressOf(WinBattlesInRow), 3);
    manager->SetChallengeProgress(WinBattlesInRow, 1);
    EXPECT_EQ(ProgressOf(WinBattlesInRow), 3);
}

TEST_F(DailyChallengesManagerTest, StoredChallengeMissingFromTheTableIsLoggedAndLeftAlone)
{
    // The stored reset is still ahead, so Start keeps this set instead of drawing.
    // LuckyWheelReward has no record in the table; the last value of each entry is its progress.
    CPlayerDataChallengesSerialized stored;
    stored.DailyChallenges = {{LuckyWheelReward, false, false, 1}, {Pexora, false, false, 4}};
    stored.NextReset = CTime::GetTime() + 30;
    playerData.Challenges().Deserialize(stored);

    PexoraTest::CLogCapture log;
    CDailyChallengesManager& challenges = Start();
    challenges.AddChallengeProgress(LuckyWheelReward, 1);
    challenges.AddChallengeProgress(Pexora, 1);

    EXPECT_EQ(log.Count("Config with LuckyWheelReward is not present"), 1u);
    EXPECT_EQ(ProgressOf(LuckyWheelReward), 1);
    EXPECT_EQ(ProgressOf(Pexora), 5);
}

TEST_F(DailyChallengesManagerTest, TimerEndsWithTheManagerOrItsHost)
{
    Start();
    manager.reset();
    // Thirty seconds past midnight with no manager left. The next Start therefore finds a set that
    // is due and draws it in the constructor, before the listeners are attached.
    Pass(60);
    EXPECT_EQ(generated, 0);

    Start();
    world.Destroy(&host.Object());
    world.Step(0.016);
    manager.reset();  // the host is gone: nothing to stop
    Pass(kDay);
    EXPECT_EQ(generated, 0);
}
}  // namespace
