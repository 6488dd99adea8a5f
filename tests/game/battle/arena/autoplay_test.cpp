/*
 * Drives whole battles with the automatic player, no one at the controls, and checks what it
 * records about them. Play() seeds the random generator, builds a rig and alternates a frame of
 * the game with an update of the player until enough battles are recorded. The tests compare two
 * such runs, follow the route through the world map, and check when an idle player counts as
 * stuck.
 */
#include <gtest/gtest.h>

#include "game/battle/arena/autoplay.h"
#include "platform/core/random.h"
#include "tests/game/battle/arena/arena_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

constexpr uint32_t kSeed = 20240101u;
constexpr int kBattles = 4;
// Generous: a battle of the first levels lasts seconds.
constexpr int kMaxFrames = 60 * 60 * 10;

// Returns fewer battles than asked for when the frame limit runs out first, so callers assert the
// size before they index the result.
std::vector<SAutoplayBattle> Play(int battles, ETutorialState tutorial = ETutorialState::None)
{
    // Seeded before the rig exists, so that random draws made while it is built also belong to the
    // repeatable sequence.
    Platform::CRandom::Shared().Seed(kSeed);
    CArenaRig rig;
    // Must precede Build(), which already runs frames up to the start of the first round.
    rig.Progress().SetTutorialState(tutorial);
    rig.Build();
    CAutoplay player(rig.Arena(), *rig.camera, rig.input, *rig.menus);
    for (int frame = 0; frame < kMaxFrames && static_cast<int>(player.Battles().size()) < battles; ++frame)
    {
        rig.Step();
        player.Update();
        // Off the arena (the world map): what the world menu's Play button does, which this rig lacks.
        if (rig.gameSystems->ActiveSystem() != EGameSystemType::Arena &&
            !rig.gameSystems->IsSwitchingTo(EGameSystemType::Arena))
            rig.gameSystems->LoadGameSystem(EGameSystemType::Arena, true, nullptr);
    }
    return player.Battles();
}

TEST(AutoplayTest, ASeededRunPlaysWholeBattlesHeadlessAndTheSameWayEachTime)
{
    const std::vector<SAutoplayBattle> first = Play(kBattles);
    ASSERT_EQ(first.size(), static_cast<size_t>(kBattles));
    int coins = CPlayerDataManager::kNewPlayerSoftCurrency;
    for (const SAutoplayBattle& battle : first)
    {
        SCOPED_TRACE(battle.Level);
        EXPECT_NE(battle.Result, EBattleResult::None);
        EXPECT_GE(battle.Completeness, 0.0f);
        EXPECT_LE(battle.Completeness, 1.0f);
        // A level 3 battle, for example, must pay at least 75 coins, whether won or lost.
        EXPECT_GE(battle.Reward, battle.Level * 25) << "at least half the level reward";
        EXPECT_GT(battle.CoinsAfter, 0);
        EXPECT_GE(battle.CoinsAfter, battle.Reward);
        // Buying units may lower the balance between battles, but only the reward may raise it:
        // from 100 coins and a reward of 50, at most 150 can remain.
        EXPECT_LE(battle.CoinsAfter, coins + battle.Reward);
        coins = battle.CoinsAfter;
    }
    EXPECT_EQ(first.front().Level, 1);
    EXPECT_EQ(first.front().Result, EBattleResult::Victory) << "one bought ant beats the first level";

    const std::vector<SAutoplayBattle> second = Play(kBattles);
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
    {
        EXPECT_EQ(second[i].Level, first[i].Level);
        EXPECT_EQ(second[i].Result, first[i].Result);
        EXPECT_FLOAT_EQ(second[i].Completeness, first[i].Completeness);
        EXPECT_EQ(second[i].Reward, first[i].Reward);
        EXPECT_EQ(second[i].CoinsAfter, first[i].CoinsAfter);
    }
}
TEST(AutoplayTest, AfterTheTutorialEachBattleLeadsToTheWorldMapAndThePlayerComesBack)
{
    const std::vector<SAutoplayBattle> battles = Play(2, ETutorialState::Done);
    ASSERT_EQ(battles.size(), 2u);
    // Only a victory advances the level; after a defeat the second battle repeats level 1.
    EXPECT_EQ(battles[1].Level, battles[0].Result == EBattleResult::Victory ? 2 : 1);
}

// With the arena menu gone and no battle there is nothing to press: the player must say so, not spin.
TEST(AutoplayTest, APlayerWithNothingToDoForAMinuteIsStuck)
{
    CArenaRig rig;
    rig.Build();
    CAutoplay player(rig.Arena(), *rig.camera, rig.input, *rig.menus);
    rig.menus->CloseAllMenus();
    ASSERT_FALSE(rig.menus->IsArenaOpen());
    const auto framesFor = [](double seconds)
    { return static_cast<int>(seconds / CArenaRig::kFrameSeconds); };
    // Stops a second short of the limit, and the next loop ends about a second past it, so the
    // frame count's rounding down cannot tip either check.
    for (int frame = 0; frame < framesFor(CAutoplay::kStuckSeconds - 1.0); ++frame)
    {
        rig.Step();
        player.Update();
    }
    EXPECT_FALSE(player.IsStuck());
    for (int frame = 0; frame < framesFor(2.0); ++frame)
    {
        rig.Step();
        player.Update();
    }
    EXPECT_TRUE(player.IsStuck());
    EXPECT_TRUE(player.Battles().empty());
}
}  // namespace
}  // namespace PexoraTest
