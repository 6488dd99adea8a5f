/*
 * Plays arena battles frame by frame on a test rig and checks how they start, how they are judged
 * and what follows. Build empties the board, so a fixture test fights with just the units it
 * spawns, and then adds listeners that append events to the rig's log. A running battle is checked
 * at a fixed frame interval; the verdict waits for a decision delay, and a victory also for a
 * celebration, before the wheel menu opens. Tests take the open wheel as the end of the battle and
 * then look at the log, the progress, the saved units or the menus.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "tests/game/battle/arena/arena_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;
using VelmoEngine::CAction;

class ArenaBattleTest : public ::testing::Test
{
protected:
    // Loading the arena brings in a round with its own line-up, so the spawned units, the grid's
    // enemies and the controller's enemies are all cleared. The listeners come last, which keeps
    // the battle and level events of that first round out of the log.
    void Build()
    {
        rig.Build();
        rig.Arena().UnitManager().Release();
        rig.Arena().Grid().RemoveUnits(ETeam::Enemy);
        Controller().ClearEnemies();
        Controller().OnBattleChanged.AddListener(
            CAction<bool>::Keyed(this, [this](bool active)
                                 { rig.Log.push_back(active ? "BattleChanged 1" : "BattleChanged 0"); }));
        Controller().OnBattleEnded.AddListener(CAction<EBattleResult>::Keyed(
            this, [this](EBattleResult result) { rig.Log.push_back("BattleEnded " + EnumName(result)); }));
        rig.Progress().OnLevelChanged.AddListener(CAction<int>::Keyed(
            this, [this](int level) { rig.Log.push_back("LevelChanged " + std::to_string(level)); }));
    }

    CArenaLevelController& Controller() { return rig.Arena().LevelController(); }
    CUnitBase* Spawn(EUnit kind, ETeam team) { return rig.Arena().UnitManager().Spawn(kind, team); }
    // Enters the Death state and runs one update of the unit by hand. No world frame passes, so a
    // test can kill a unit and still choose the frame on which the battle check falls.
    void Kill(CUnitBase* unit)
    {
        unit->ChangeState(EUnitState::Death);
        unit->UpdateUnit();
    }
    // Steps until the frame before the next battle check.
    void StepBeforeCheck()
    {
        // With an interval of ten and a frame count of 7 this steps twice and stops at 9, because
        // 9 + 1 divides by ten; the next Step is then the checking frame. If the count is already
        // right, no step is taken.
        while ((rig.world.Clock().FrameCount() + 1) % CArenaLevelController::kCheckFrames != 0)
            rig.Step();
    }
    bool WheelOpen() { return rig.menus->ArenaWheel()->IsOpen(); }
    // Becomes true only when the delays have passed and the wheel is open, not at the moment the
    // winner is decided.
    bool Ended() { return WheelOpen(); }

    CArenaRig rig;
};

TEST_F(ArenaBattleTest, NoPlayerUnitStartsNoBattle)
{
    Build();
    // Drops what was logged while building, so the empty log below proves that a refused start
    // raises no event.
    rig.Log.clear();
    EXPECT_FALSE(Controller().TryStartBattle());
    EXPECT_FALSE(Controller().IsBattleActive());
    EXPECT_TRUE(rig.Log.empty());

    Kill(Spawn(EUnit::Melee_01, ETeam::Player));
    EXPECT_TRUE(Controller().TryStartBattle()) << "a dead player unit still counts as present";
}

TEST_F(ArenaBattleTest, TheCheckRunsOnEveryTenthFrameAndStartsOneEvaluation)
{
    Build();
    ASSERT_NE(Spawn(EUnit::Melee_01, ETeam::Player), nullptr);
    ASSERT_TRUE(Controller().TryStartBattle());
    StepBeforeCheck();
    EXPECT_FALSE(Controller().IsEvaluating());
    rig.Step();
    EXPECT_TRUE(Controller().IsEvaluating());
    // Another check frame falls within these steps while the evaluation is still waiting, so
    // neither the flag nor the missing win sound may change.
    rig.Step(CArenaLevelController::kCheckFrames);
    EXPECT_TRUE(Controller().IsEvaluating());
    EXPECT_EQ(rig.services.Count(EAudio::Win), 0) << "the result waits a second";
}

// A unit left in its team's list after it went back to its pool must not keep the battle going for ever.
TEST_F(ArenaBattleTest, ABattleWhoseLastEnemyIsBackInItsPoolEnds)
{
    Build();
    CUnitBase* player = Spawn(EUnit::Melee_01, ETeam::Player);
    CUnitBase* enemy = Spawn(EUnit::Melee_01, ETeam::Enemy);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(Controller().TryStartBattle());
    // Called on the unit itself and not through the unit manager, which is how the team's list
    // comes to hold a pooled unit.
    enemy->OnEnqueue();

    EXPECT_TRUE(rig.StepUntil([this] { return Ended(); }, 60 * 5));
    EXPECT_EQ(rig.menus->ArenaWheel()->BattleResult(), EBattleResult::Victory);
}

TEST_F(ArenaBattleTest, AVictoryCelebratesThenDoesTheBookkeepingInOrder)
{
    Build();
    ASSERT_NE(Spawn(EUnit::Melee_01, ETeam::Player), nullptr);
    CUnitBase* enemy = Spawn(EUnit::Melee_01, ETeam::Enemy);
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(Controller().TryStartBattle());
    Kill(enemy);
    StepBeforeCheck();
    rig.Step();
    ASSERT_TRUE(Controller().IsEvaluating());
    // The steps above end exactly on the checking frame, so this is the time at which the
    // evaluation began. Without that alignment the measured delays would include up to a whole
    // check interval.
    const double checked = rig.world.Clock().Time();

    ASSERT_TRUE(rig.StepUntil([this] { return rig.services.Count(EAudio::Win) > 0; }, 120));
    // The wait can end only on a frame, so the time is compared with a small tolerance.
    EXPECT_NEAR(rig.world.Clock().Time() - checked, CArenaLevelController::kDecisionDelaySeconds, 0.02);
    EXPECT_FALSE(Ended());
    ASSERT_TRUE(rig.StepUntil([this] { return Ended(); }, 200));
    EXPECT_NEAR(rig.world.Clock().Time() - checked,
                CArenaLevelController::kDecisionDelaySeconds + CArenaLevelController::kCelebrationSeconds,
                0.02);

    // The order matters as much as the entries. The battle is switched off first, and
    // CompleteLevelWin still carries the level that was played, 1. The level then rises, so the
    // ads hook at the end is given 2.
    const std::vector<std::string> expected = {
        "BattleChanged 1", "BattleChanged 0",     "CompleteLevel Victory",      "CompleteLevelWin 1",
        "LevelChanged 2",  "BattleEnded Victory", "BattleEndedForAds Victory 2"};
    EXPECT_EQ(rig.Log, expected);
    EXPECT_EQ(rig.Progress().KilledUnits(), 1);
    EXPECT_EQ(rig.Progress().Level(), 2);
    EXPECT_EQ(rig.gameScreen->BackgroundResult(), EBattleResult::Victory);
    EXPECT_EQ(rig.menus->ArenaWheel()->BattleReward(), (SCurrency{ECurrency::SoftCurrency, 50}));
    for (const SUnit& unit : rig.SavedUnits().GetUnits())
        EXPECT_NE(unit.Team(), ETeam::Enemy);
    EXPECT_TRUE(rig.Arena().UnitManager().GetUnits().empty()) << "the curtain has arrived";

    // The save holds the battle's outcome.
    CPlayerDataManager reloaded(rig.saveHandler, ArenaResources());
    reloaded.Load();
    EXPECT_EQ(reloaded.Progress().Level(), 2);
}

TEST_F(ArenaBattleTest, TheStatisticsAreCountedBeforeTheAnalyticsAndTheLevelAfter)
{
    Build();
    // The start value of -1 cannot come from the progress, so a hook that is not called fails the
    // checks at the end.
    int killsSeen = -1;
    int levelSeen = -1;
    rig.context.Hooks.CompleteLevel = [&](EBattleResult, float)
    {
        killsSeen = rig.Progress().KilledUnits();
        levelSeen = rig.Progress().Level();
    };
    // The arena was built with the earlier hooks, so the changed context is handed over before the
    // battle starts.
    rig.Arena().SetContext(rig.context);
    ASSERT_NE(Spawn(EUnit::Melee_01, ETeam::Player), nullptr);
    CUnitBase* enemy = Spawn(EUnit::Melee_02, ETeam::Enemy);
    ASSERT_TRUE(Controller().TryStartBattle());
    Kill(enemy);
    ASSERT_TRUE(rig.StepUntil([this] { return Ended(); }, 400));
    EXPECT_EQ(killsSeen, 1);
    EXPECT_EQ(levelSeen, 1);
}

TEST_F(ArenaBattleTest, BothTeamsFallenIsADefeatAndTheLineUpStaysSaved)
{
    Build();
    CUnitBase* player = Spawn(EUnit::Melee_01, ETeam::Player);
    CUnitBase* enemy = Spawn(EUnit::Range_01, ETeam::Enemy);
    ASSERT_TRUE(Controller().TryStartBattle());
    Kill(player);
    Kill(enemy);
    ASSERT_TRUE(rig.StepUntil([this] { return Ended(); }, 200));
    EXPECT_EQ(rig.services.Count(EAudio::Lose), 1);
    EXPECT_EQ(rig.services.Count(EAudio::Win), 0);
    EXPECT_EQ(rig.menus->ArenaWheel()->BattleResult(), EBattleResult::Defeat);
    EXPECT_EQ(rig.Progress().Level(), 1);
    EXPECT_NE(std::find(rig.Log.begin(), rig.Log.end(), "CompleteLevelFail 1"), rig.Log.end());
    // The fallen enemy has to remain in the save, because the next round at the same level brings
    // back the saved line-up.
    bool enemySaved = false;
    for (const SUnit& unit : rig.SavedUnits().GetUnits())
        enemySaved = enemySaved || unit.Team() == ETeam::Enemy;
    EXPECT_TRUE(enemySaved);
}

TEST_F(ArenaBattleTest, ABattleWithoutEnemiesIsCompleteNotNaN)
{
    Build();
    rig.Progress().SetLevel(10);
    ASSERT_NE(Spawn(EUnit::Melee_01, ETeam::Player), nullptr);
    // With no enemies a share of fallen enemies would be 0 / 0, so completeness is fixed at 1.
    // That gives the full reward further down: 500 at level 10, against 50 for the victory at
    // level 1.
    EXPECT_FLOAT_EQ(Controller().ComputeCompleteness(), 1.0f);
    ASSERT_TRUE(Controller().TryStartBattle());
    ASSERT_TRUE(rig.StepUntil([this] { return Ended(); }, 400));
    EXPECT_EQ(rig.menus->ArenaWheel()->BattleReward().Value, 500);
}

TEST_F(ArenaBattleTest, ClosingTheWheelPaysTheBaseRewardAndStartsTheNextRoundEarlyInTheTutorial)
{
    Build();
    rig.Progress().SetTutorialState(ETutorialState::OpenWorld);
    ASSERT_NE(Spawn(EUnit::Melee_01, ETeam::Player), nullptr);
    ASSERT_TRUE(Controller().TryStartBattle());
    ASSERT_TRUE(rig.StepUntil([this] { return Ended(); }, 400));
    // Coins and reward are read before the wheel closes, because closing pays out and goes
    // straight on to the next round.
    const int coins = rig.Coins();
    const int reward = rig.menus->ArenaWheel()->BattleReward().Value;
    rig.menus->ArenaWheel()->DiscardReward();
    EXPECT_EQ(rig.Coins(), coins + reward);
    EXPECT_FALSE(rig.gameScreen->IsBackgroundShown());
    EXPECT_TRUE(rig.menus->IsArenaOpen());
    EXPECT_EQ(rig.gameSystems->ActiveSystem(), EGameSystemType::Arena);
    EXPECT_FALSE(rig.Arena().UnitManager().GetUnits().empty()) << "the saved units and a new line-up";
}

TEST_F(ArenaBattleTest, LaterInTheTutorialTheWheelLeadsBackToTheWorldMap)
{
    Build();
    // Only the tutorial state differs from the test before, and it decides where the wheel leads:
    // OpenWorld goes on with a new round, OpenDailyChallenge leaves the arena.
    rig.Progress().SetTutorialState(ETutorialState::OpenDailyChallenge);
    ASSERT_NE(Spawn(EUnit::Melee_01, ETeam::Player), nullptr);
    ASSERT_TRUE(Controller().TryStartBattle());
    ASSERT_TRUE(rig.StepUntil([this] { return Ended(); }, 400));
    rig.menus->ArenaWheel()->DiscardReward();
    // Leaving the arena is given a few frames, whereas the next round in the test before is ready
    // as soon as the wheel closes.
    rig.Step(5);
    EXPECT_NE(rig.gameSystems->ActiveSystem(), EGameSystemType::Arena);
    EXPECT_FALSE(rig.gameScreen->IsBackgroundShown());
}

TEST(ArenaInterstitialTest, EveryBattleEndIsReportedToTheAdsWithItsLevel)
{
    // Uses a rig of its own because the level has to be set before the arena is built. EndBattle
    // is called directly, so no fight or delay is involved, and a defeat leaves the level at the
    // reported 6.
    CArenaRig local;
    local.Progress().SetLevel(6);
    local.Build();
    local.Arena().LevelController().EndBattle(EBattleResult::Defeat);
    EXPECT_EQ(std::count(local.Log.begin(), local.Log.end(), "BattleEndedForAds Defeat 6"), 1);
}

TEST_F(ArenaBattleTest, ARoundAfterAnInterruptedBattleClearsItsFlagAndEvaluation)
{
    Build();
    ASSERT_NE(Spawn(EUnit::Melee_01, ETeam::Player), nullptr);
    ASSERT_TRUE(Controller().TryStartBattle());
    ASSERT_TRUE(rig.StepUntil([this] { return Controller().IsEvaluating(); }, 20));
    // The arena is left mid-battle: its routines stop with it.
    rig.Arena().Object().SetActive(false);
    // Long enough for the pending decision to have fallen due if its routine were still running.
    rig.Step(120);
    rig.Arena().Object().SetActive(true);

    Controller().Enable();
    EXPECT_FALSE(Controller().IsBattleActive());
    EXPECT_FALSE(Controller().IsEvaluating());
    // Enable has brought in a line-up of its own, so the board is emptied again as in Build. The
    // battle that follows shows that the interrupted one does not keep a later one from ending.
    rig.Arena().UnitManager().Release();
    rig.Arena().Grid().RemoveUnits(ETeam::Enemy);
    Controller().ClearEnemies();
    ASSERT_NE(Spawn(EUnit::Melee_01, ETeam::Player), nullptr);
    ASSERT_TRUE(Controller().TryStartBattle());
    EXPECT_TRUE(rig.StepUntil([this] { return Ended(); }, 400));
}
}  // namespace
}  // namespace PexoraTest
