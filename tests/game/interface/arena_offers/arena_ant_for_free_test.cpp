/*
 * Plays the free ant offer through in a built arena: the wait runs out, an egg appears, a click on
 * it opens the menu, an ad pays for the claim and the ant lands on the board. The clock is moved
 * by hand for the wait, frames are stepped for animations and menus, and ads end when the test
 * says so. Each way out of the offer is also checked for starting the wait again.
 */
#include <gtest/gtest.h>

#include "game/battle/board/arena_grid.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/interface/ant_for_free/arena_ant_for_free_controller.h"
#include "game/interface/ant_for_free/arena_ant_for_free_egg.h"
#include "game/interface/ant_for_free/menu_ant_for_free.h"
#include "game/interface/ant_for_free/menu_ant_for_free_claim_button.h"
#include "game/interface/ant_for_free/menu_ant_for_free_pool.h"
#include "game/model/config/config_unit.h"
#include "game/model/config/resources.h"
#include "game/model/systems/time.h"
#include "tests/game/interface/arena_offers/arena_offers_rig.h"

namespace
{
using namespace Pexora;
using ERank = CConfigAntForFree::ERank;

class ArenaAntForFreeTest : public PexoraTest::ArenaOffersTest
{
protected:
    void SetUp() override
    {
        // The arena is built at the offer's unlock level, since the offer isn't available below
        // it.
        BuildArena(Config().UnlockLevel());
        controller = Find<CArenaAntForFreeController>();
        egg = Find<CArenaAntForFreeEgg>();
        menu = Menu<CMenuAntForFree>(EMenuId::AntForFree);
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(egg, nullptr);
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->pool, nullptr);
        ASSERT_NE(menu->claimButton, nullptr);
        // The wait starts now, so the egg isn't due until ShowEgg moves the clock on.
        rig.playerData.Other().SetAntForFreeLastTime(CTime::GetTime());
    }
    const CConfigAntForFree& Config() const { return PexoraTest::ArenaResources().AntForFree(); }
    // The wait runs out and the next arena entry lets the egg come.
    void ShowEgg()
    {
        // One second more than the wait puts the time clearly past its end. The clock alone is not
        // relied on: the arena entry is announced right after it.
        clock.Advance(Config().WaitTime() + 1);
        rig.Arena().LevelController().OnArenaEnter.Invoke(rig.Progress().Level());
        ASSERT_TRUE(rig.StepUntil([this] { return egg->IsActive(); }, 5));
    }
    // Needs a free player cell, because a click on the egg opens nothing when the board is full.
    void OpenFromEgg()
    {
        ShowEgg();
        egg->OnPointerClick();
        ASSERT_TRUE(rig.StepUntil([this] { return menu->IsActive(); }, 60));
    }

    CArenaAntForFreeController* controller = nullptr;
    CArenaAntForFreeEgg* egg = nullptr;
    CMenuAntForFree* menu = nullptr;
};

TEST_F(ArenaAntForFreeTest, TheMiddleCandidateHasHalfTheBestRankRoundedUp)
{
    const struct
    {
        int Best;
        int Middle;
    } cases[] = {{1, 1}, {2, 1}, {5, 3}, {10, 5}};
    // Half the best rank is rounded up: 5 gives 2.5 and so 3, 10 gives 5, and 1 gives 1, so the
    // result doesn't fall to rank 0.
    for (const auto& c : cases)
        EXPECT_EQ(CMenuAntForFreePool::MiddleRank(c.Best), c.Middle) << c.Best;

    // On the board: the best ant there is melee rank 5.
    rig.ResetPlayerUnits();
    rig.Arena().UnitManager().Spawn(EUnit::Melee_05, ETeam::Player);
    OpenFromEgg();
    EXPECT_EQ(menu->pool->GetUnit(ERank::Best), EUnit::Melee_05);
    const CConfigUnit* middle =
        PexoraTest::ArenaResources().Units().GetConfig(menu->pool->GetUnit(ERank::Middle));
    ASSERT_NE(middle, nullptr);
    // The best ant has rank 5, so the middle one has rank 3. Its rank is compared and not its
    // kind, as for the lowest candidate, which may be melee or range.
    EXPECT_EQ(ToInt(middle->Rank()), 3);
    const EUnit lowest = menu->pool->GetUnit(ERank::Lowest);
    EXPECT_TRUE(lowest == EUnit::Melee_01 || lowest == EUnit::Range_01);
}

TEST_F(ArenaAntForFreeTest, TheFirstClaimWinsTheMiddleAntWhichIsPlacedAfterTheRoll)
{
    rig.ResetPlayerUnits();
    OpenFromEgg();
    // The kind is noted before the claim, to be looked for on the board at the end.
    const EUnit middle = menu->pool->GetUnit(ERank::Middle);
    menu->claimButton->OnClick();
    ASSERT_EQ(rig.ads.Sources.size(), 1u) << "this offer has no free claim";
    rig.ads.Finish();
    EXPECT_TRUE(rig.playerData.Other().AntForFreeFirstRewardTaken());
    // Counted after the ad has finished and the reward is won, but before the ant is placed. The
    // cell is taken once the menu has closed, hence one fewer later.
    const int freeCells = rig.Arena().Grid().GetFreePositions(ETeam::Player);
    // A second click while the roll runs must not ask for another ad, so the number of ad requests
    // stays at 1.
    menu->claimButton->OnClick();
    EXPECT_EQ(rig.ads.Sources.size(), 1u) << "a rolled ant is not rolled again";

    ASSERT_TRUE(rig.StepUntil([this] { return !menu->IsActive(); }, 150));
    rig.Step(2);
    EXPECT_EQ(rig.Arena().Grid().GetFreePositions(ETeam::Player), freeCells - 1);
    bool placed = false;
    for (const CUnitBase* unit : rig.Arena().UnitManager().GetUnits())
        placed = placed || (unit->Blackboard().Team == ETeam::Player && unit->Config().Id() == middle);
    EXPECT_TRUE(placed);
    EXPECT_TRUE(Logged("RandomAntForFree ad"));
    EXPECT_FALSE(egg->IsActive());
    EXPECT_EQ(rig.playerData.Other().AntForFreeLastTime(), CTime::GetTime()) << "the wait starts again";
}

TEST_F(ArenaAntForFreeTest, ABattleHidesTheEggAndClosingUnclaimedRestartsTheWait)
{
    ShowEgg();
    rig.Arena().LevelController().OnBattleChanged.Invoke(true);
    EXPECT_FALSE(egg->IsActive());
    const int64_t now = CTime::GetTime();
    // Losing the egg to a battle costs the whole wait, just as closing the menu without a claim
    // does below.
    EXPECT_EQ(rig.playerData.Other().AntForFreeLastTime(), now);
    rig.Step(5);
    EXPECT_FALSE(egg->IsActive()) << "not again during the battle";

    // The end of the battle is not announced here. The new wait and the next arena entry, both
    // made by ShowEgg, are what bring the egg back.
    OpenFromEgg();
    rig.menus->CloseMenu(ToInt(EMenuId::AntForFree));
    ASSERT_TRUE(rig.StepUntil([this] { return !menu->IsActive(); }, 60));
    EXPECT_TRUE(Logged("RandomAntForFree"));
    EXPECT_FALSE(egg->IsActive());
    EXPECT_FALSE(controller->IsEggDue(CTime::GetTime()));
}

TEST_F(ArenaAntForFreeTest, TheEggOpensNothingWithoutRoom)
{
    ShowEgg();
    // The board is filled after the egg has appeared, so the refusal comes from the check made at
    // the click.
    FillUnits();
    egg->OnPointerClick();
    rig.Step(10);
    EXPECT_FALSE(menu->IsActive());
    EXPECT_EQ(tooltipLabel->Text(), "Not enough space! Free a cell first.");
}
}  // namespace
