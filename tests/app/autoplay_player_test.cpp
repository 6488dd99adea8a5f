/*
 * Plays the game headless with a seeded scripted player and checks the printed battle lines, the
 * exit code, the quit reason and the analytics left in the data folder. Each test runs in its own
 * scratch folder through RunAutoplay, and a test that has to interfere with the game passes it an
 * EveryFrame hook. The hook puts a component into the world whose Tick hands the game controller
 * to the test's action. An action may capture the test's locals by reference, because RunAutoplay
 * returns only after the application is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_controller.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/interface/menu_manager.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/game_system_manager.h"
#include "game/root/autoplay/autoplay.h"
#include "game/root/game_controller.h"
#include "platform/ads/ad_sdk.h"
#include "platform/core/quit_request.h"
#include "platform/object/component.h"
#include "platform/object/world.h"
#include "tests/app/autoplay_run.h"
#include "tests/app/scratch_folder.h"

namespace
{
using namespace Pexora;
using PexoraTest::RunAutoplay;
using PexoraTest::SAutoplayRun;

constexpr uint32_t kSeed = 20240101u;
// Also sets the run's frame limit in RunAutoplay: 4 battles allow 4 * 60 * 60 = 14400 frames.
constexpr int kBattles = 4;

// Runs an action in every frame's Tick once the game controller is ready.
class CGameAction final : public Platform::CComponent
{
public:
    explicit CGameAction(std::function<void(CGameController&)> action) : m_action(std::move(action)) {}

protected:
    void Tick() override
    {
        // The component is added before the first frame, when there may be no controller yet, so
        // IsNull is asked before Instance is used.
        if (!CGameController::IsNull() && CGameController::Instance()->IsReady())
            m_action(*CGameController::Instance());
    }

private:
    std::function<void(CGameController&)> m_action;
};

// Wraps a per-frame action as the setUp callback of RunAutoplay, which calls it once, after the
// start and before the first frame.
std::function<void(CApplication&)> EveryFrame(std::function<void(CGameController&)> action)
{
    return [action = std::move(action)](CApplication& app)
    {
        Platform::CObject& actor = app.World().CreateObject("Action");
        // The action has to go on through the scene loads of a whole run, not just the first
        // scene.
        app.World().DontDestroyOnLoad(actor);
        actor.AddComponent<CGameAction>(action);
    };
}

// A printed battle line read back.
SAutoplayBattle Parse(const std::string& line)
{
    SAutoplayBattle battle;
    char result[32] = {};
    // The five conversions must all succeed: "level 1 Victory completeness 1.0 reward 50 coins 60"
    // gives 5. The width 31 leaves room for the terminator in result. A line that does not match
    // fails the test, but parsing goes on with the unread fields as they were.
    EXPECT_EQ(std::sscanf(line.c_str(), "level %d %31s completeness %f reward %d coins %d", &battle.Level,
                          result, &battle.Completeness, &battle.Reward, &battle.CoinsAfter),
              5)
        << line;
    // Any other word becomes None, which the battle test rejects.
    battle.Result = std::string(result) == "Victory"  ? EBattleResult::Victory
                    : std::string(result) == "Defeat" ? EBattleResult::Defeat
                                                      : EBattleResult::None;
    return battle;
}

TEST(AutoplayPlayerTest, ASeededRunPlaysWholeBattlesThroughTheInterface)
{
    PexoraTest::CScratchFolder scratch;
    const SAutoplayRun run = RunAutoplay(scratch.Path() / "data", kSeed, kBattles);
    EXPECT_EQ(run.ExitCode, kExitOk) << Platform::CQuitRequest::Reason();
    // Fatal, unlike the exit code's check, because front() below needs at least one line.
    ASSERT_EQ(run.Lines.size(), static_cast<size_t>(kBattles));
    for (const std::string& line : run.Lines)
    {
        SCOPED_TRACE(line);
        const SAutoplayBattle battle = Parse(line);
        EXPECT_NE(battle.Result, EBattleResult::None);
        EXPECT_GE(battle.Completeness, 0.0f);
        EXPECT_LE(battle.Completeness, 1.0f);
        // The bound grows with the level: a battle on level 3 must pay at least 75, even after a
        // defeat.
        EXPECT_GE(battle.Reward, battle.Level * 25) << "at least half the level reward";
        EXPECT_GE(battle.CoinsAfter, battle.Reward);
    }
    const SAutoplayBattle first = Parse(run.Lines.front());
    EXPECT_EQ(first.Level, 1);
    EXPECT_EQ(first.Result, EBattleResult::Victory) << "one bought ant beats the first level";
}

// With its menus gone there is nothing to press: the player must say so, not spin.
TEST(AutoplayPlayerTest, APlayerWithNothingToPressForAMinuteStopsTheRun)
{
    PexoraTest::CScratchFolder scratch;
    // The menus are switched off again in each frame, so nothing that reactivates them can give
    // the player a button for long.
    const SAutoplayRun run =
        RunAutoplay(scratch.Path() / "data", kSeed, kBattles,
                    EveryFrame([](CGameController& game) { game.MenuManager()->Object().SetActive(false); }));
    EXPECT_EQ(run.ExitCode, kExitFailure);
    // The exit code alone does not tell a stuck player from another failure; the reason does.
    EXPECT_NE(Platform::CQuitRequest::Reason().find("nothing to do"), std::string::npos)
        << Platform::CQuitRequest::Reason();
    EXPECT_TRUE(run.Lines.empty());
}

// A claim that cannot be had is left for another visit: with the treasure hunt's ads failing, its carts
// for an ad stay, and the player takes the free one before them, closes the hunt and plays on.
TEST(AutoplayPlayerTest, WhenTheTreasureHuntsAdsFailThePlayerLeavesTheirCartsAndPlaysOn)
{
    // Past the treasure hunt's unlock and the first visit of the world map after it.
    constexpr int kBattlesToTheHunt = 12;
    PexoraTest::CScratchFolder scratch;
    const std::filesystem::path data = scratch.Path() / "data";
    const SAutoplayRun run =
        RunAutoplay(data, kSeed, kBattlesToTheHunt,
                    EveryFrame(
                        [](CGameController& game)
                        {
                            // Ads fail only while the hunt's menu is active, so rewarded ads
                            // elsewhere in the run keep working.
                            const bool hunt = game.MenuManager()->IsMenuActive(ToInt(EMenuId::TreasureHunt));
                            Platform::CAdSdk::Current().SetShowFault(hunt ? Platform::EAdSdkShowFault::Fail
                                                                          : Platform::EAdSdkShowFault::None);
                        }));
    EXPECT_EQ(run.ExitCode, kExitOk) << Platform::CQuitRequest::Reason();
    EXPECT_EQ(run.Lines.size(), static_cast<size_t>(kBattlesToTheHunt));
    const std::vector<std::string> events = PexoraTest::AnalyticsLines(data);
    // This fragment closes both braces, so it matches only a claim with exactly these parameters.
    // The two below stop after their first parameter and match whatever follows it.
    EXPECT_TRUE(PexoraTest::HasEvent(
        events, R"({"event":"TreasureHuntRewardClaim","parameters":{"Ad":"False","Info":0}})"))
        << "the free first cart";
    EXPECT_TRUE(PexoraTest::HasEvent(
        events, R"({"event":"FailedRewardedAd","parameters":{"AdSource":"TreasureHunt")"))
        << "the next cart's ad was tried";
    EXPECT_FALSE(
        PexoraTest::HasEvent(events, R"("event":"TreasureHuntRewardClaim","parameters":{"Ad":"True")"))
        << "no cart for an ad";
}

// The unit's team is not looked at; cells that are null or empty are skipped.
bool IsOnBoard(const CArena& arena, EUnit kind)
{
    return std::any_of(
        arena.Grid().Elements().begin(), arena.Grid().Elements().end(),
        [kind](const CArenaGridElement* cell)
        { return cell != nullptr && cell->Unit() != nullptr && cell->Unit()->Config().Id() == kind; });
}

// Distinct kinds fill the board once the drawer is there: the weakest unit goes into the drawer, and
// once its equal stands on the board it comes back out onto it.
TEST(AutoplayPlayerTest, WithTheBoardFullThePlayerUsesTheDrawer)
{
    constexpr int kDrawerLevel = 7;
    constexpr int kBattlesToTheDrawer = 16;
    PexoraTest::CScratchFolder scratch;
    // Kept from frame to frame: filled and equalGiven let their steps happen once, stored is the
    // previous frame's drawer count, and mostStored and fetched are what the checks at the end
    // read.
    bool filled = false;
    size_t mostStored = 0;
    size_t stored = 0;
    bool fetched = false;
    bool equalGiven = false;
    const SAutoplayRun run = RunAutoplay(
        scratch.Path() / "data", kSeed, kBattlesToTheDrawer,
        EveryFrame(
            [&](CGameController& game)
            {
                // A copy, so inDrawer stays valid below even if Spawn changes the player's units.
                const std::vector<SUnit> units = game.PlayerDataManager()->Units().GetUnits();
                const size_t now = static_cast<size_t>(std::count_if(
                    units.begin(), units.end(),
                    [](const SUnit& unit) { return unit.Team() == ETeam::Player && unit.IsInInventory(); }));
                // Compared before stored is overwritten: counts of 0, 1, 1, 0 set fetched in the
                // fourth frame and leave mostStored at 1. This stands above the early return so
                // that no frame's change is missed.
                fetched = fetched || now < stored;
                stored = now;
                mostStored = std::max(mostStored, now);
                const auto* controller = game.GameSystemManager()->TryGetController<CArenaController>();
                CArena* arena = controller != nullptr ? controller->Arena() : nullptr;
                // The null check comes first because the later conditions use the arena. A full
                // board stops both steps, so the equal is spawned only once a cell is free.
                if (arena == nullptr || game.PlayerDataManager()->Progress().Level() < kDrawerLevel ||
                    !game.MenuManager()->IsArenaOpen() || arena->LevelController().IsBattleActive() ||
                    arena->Grid().IsGridOccupied())
                    return;
                if (!filled)
                {
                    // Set before the loop, so the filling is not repeated when merges or the
                    // drawer free cells later.
                    filled = true;
                    // Only kinds not on the board yet, so that nothing merges.
                    for (int kind = ToInt(EUnit::Melee_01); kind <= ToInt(EUnit::Melee_20); ++kind)
                        if (!arena->Grid().IsGridOccupied() && !IsOnBoard(*arena, static_cast<EUnit>(kind)))
                            arena->UnitManager().Spawn(static_cast<EUnit>(kind), ETeam::Player);
                    // The equal waits for a later frame, since units was read before the board was
                    // filled.
                    return;
                }
                // An equal of the stored unit on the board, as a purchase would bring.
                const auto inDrawer = std::find_if(
                    units.begin(), units.end(),
                    [](const SUnit& unit) { return unit.Team() == ETeam::Player && unit.IsInInventory(); });
                if (!equalGiven && inDrawer != units.end())
                {
                    equalGiven = true;
                    arena->UnitManager().Spawn(inDrawer->Unit(), ETeam::Player);
                }
            }));
    EXPECT_EQ(run.ExitCode, kExitOk) << Platform::CQuitRequest::Reason();
    EXPECT_EQ(run.Lines.size(), static_cast<size_t>(kBattlesToTheDrawer));
    // Fatal, because the drawer checks below mean nothing if the board was never filled.
    ASSERT_TRUE(filled) << "the player reached the drawer's level";
    EXPECT_GT(mostStored, 0u) << "a unit was dragged into the drawer";
    EXPECT_TRUE(fetched) << "and dragged out of it again";
}
}  // namespace
