/*
 * Checks how the arena chooses its enemies. A scripted source takes the place of chance, so a
 * budget leads to a known list of units, and the count of draws shows whether chance was used at
 * all. The last test instead follows a saved line-up from round to round in an arena built by the
 * rig.
 */
#include <deque>

#include <gtest/gtest.h>

#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/arena/arena_line_up.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "tests/game/battle/arena/arena_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

// Answers the scripted draws in order, then the last one again.
class CScriptedDraws
{
public:
    explicit CScriptedDraws(std::deque<float> values) : draws(std::move(values)) {}
    FRandomValue Source()
    {
        // The returned function refers back to this object, so the script has to outlive a line-up
        // that draws from it.
        return [this]
        {
            ++Taken;
            // The last value is never removed, so the queue cannot run empty and a script of one
            // value is a constant source. A script therefore needs at least one value.
            if (draws.size() > 1)
            {
                const float value = draws.front();
                draws.pop_front();
                return value;
            }
            return draws.front();
        };
    }
    int Taken = 0;

private:
    std::deque<float> draws;
};

class ArenaLineUpTest : public ::testing::Test
{
protected:
    CArenaLineUp LineUp(CScriptedDraws& draws)
    {
        return CArenaLineUp(ArenaResources(), rig.economy, draws.Source());
    }

    CArenaRig rig;
};

TEST_F(ArenaLineUpTest, TheSharesOfABudgetOfTenGiveARankFourMeleeThenARangedAnt)
{
    // Read the values in pairs, type and then share. 0.5 gives melee and 0.3 the factor 0.9, so 9
    // of 10 may be spent; rank 4 costs 8 and leaves 2. 0.1 gives ranged and 0.9 the factor 0.1,
    // which still buys a rank 1 unit. The third pair spends the last 1.
    CScriptedDraws draws({0.5f, 0.3f, 0.1f, 0.9f, 0.9f, 0.9f});
    const std::vector<EUnit> kinds = LineUp(draws).DrawRandom(10);
    // 9 of 10 is rank 4 (8 units), 1 of the 2 left is rank 1, then the last one.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(kinds[0], EUnit::Melee_04);
    EXPECT_EQ(kinds[1], EUnit::Range_01);
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(draws.Taken, 6) << "two draws per unit, type first";
}

TEST_F(ArenaLineUpTest, ShareFactorsFollowTheSecondDraw)
{
    // The draws sit on both sides of each border: 0.4, 0.6 and 0.8 already belong to the next
    // band, and 1.0 is still covered.
    const std::pair<float, float> cases[] = {{0.0f, 0.9f}, {0.39f, 0.9f}, {0.4f, 0.4f}, {0.59f, 0.4f},
                                             {0.6f, 0.2f}, {0.79f, 0.2f}, {0.8f, 0.1f}, {1.0f, 0.1f}};
    for (const auto& [draw, factor] : cases)
        EXPECT_FLOAT_EQ(CArenaLineUp::ShareFactor(draw), factor) << draw;
}

TEST_F(ArenaLineUpTest, ARandomLineUpHasAtMostNineUnits)
{
    CScriptedDraws draws({0.9f});
    // A draw of 0.9 spends only a tenth of what is left each time, so the cap on units ends the
    // list long before the budget of 100000 runs out.
    EXPECT_EQ(LineUp(draws).DrawRandom(100000).size(), static_cast<size_t>(CArenaLineUp::kMaxRandomUnits));
    CScriptedDraws none({0.9f});
    EXPECT_TRUE(LineUp(none).DrawRandom(0).empty());
    EXPECT_EQ(none.Taken, 0);
}

TEST_F(ArenaLineUpTest, AShareBeyondTheHighestRankTakesTheHighestRank)
{
    // The second draw, 0.0, gives the factor 0.9. Of 16777216 that is about 15.1 million, more
    // than the highest rank calls for.
    CScriptedDraws draws({0.9f, 0.0f});
    const std::vector<EUnit> kinds = LineUp(draws).DrawRandom(1 << 24);
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), EUnit::Melee_20);
}

TEST_F(ArenaLineUpTest, AFixedListComesFirstThenTheBossThenTheBudget)
{
    CScriptedDraws draws({0.9f});
    const CArenaLineUp lineUp = LineUp(draws);
    EXPECT_EQ(lineUp.Generate(1), ArenaResources().Levels().GetConfig(1)->Units());
    EXPECT_EQ(lineUp.Generate(5), std::vector<EUnit>{EUnit::Boss_Tutorial_HornedDevil});
    EXPECT_EQ(lineUp.Generate(10), std::vector<EUnit>{EUnit::Boss_01_Spider});
    // Levels 1, 5 and 10 are settled by a fixed list or a boss and must not touch the random
    // source. Level 11 has neither, so it is the first here to draw.
    EXPECT_EQ(draws.Taken, 0);
    const std::vector<EUnit> random = lineUp.Generate(11);
    EXPECT_FALSE(random.empty());
    EXPECT_EQ(draws.Taken, 2 * static_cast<int>(random.size()));
}

TEST_F(ArenaLineUpTest, SavedEnemiesStayAfterADefeatAndAreClearedAfterAVictory)
{
    // Level 11 is filled by chance, so finding the same enemies again means that they came from
    // the save. It has to be set before Build starts the first round.
    rig.Progress().SetLevel(11);
    rig.Build();
    std::vector<SUnit> enemies;
    for (const SUnit& unit : rig.SavedUnits().GetUnits())
        if (unit.Team() == ETeam::Enemy)
            enemies.push_back(unit);
    ASSERT_FALSE(enemies.empty());

    // A new round at the same level brings back exactly the saved line-up and draws nothing new.
    rig.Arena().LevelController().Enable();
    std::vector<SUnit> again;
    for (const SUnit& unit : rig.SavedUnits().GetUnits())
        if (unit.Team() == ETeam::Enemy)
            again.push_back(unit);
    EXPECT_EQ(again, enemies);
    // Counts the spawned enemies too: a new round has to replace the old units, not add the saved
    // ones beside them.
    int onArena = 0;
    for (const CUnitBase* unit : rig.Arena().UnitManager().GetUnits())
        onArena += unit->Blackboard().Team == ETeam::Enemy ? 1 : 0;
    EXPECT_EQ(onArena, static_cast<int>(enemies.size()));

    // Called directly in place of winning a battle, to check that it also removes the enemies from
    // the save.
    rig.Arena().LevelController().ClearEnemies();
    for (const SUnit& unit : rig.SavedUnits().GetUnits())
        EXPECT_NE(unit.Team(), ETeam::Enemy);
}
}  // namespace
}  // namespace PexoraTest
