/*
 * Plays the bonus income offer through: the controller sends a balloon across the arena, a click
 * on it opens a menu that stops time, and a watched ad or a close ends the offer and restores the
 * time scale. Two kinds of time are at work: stepped frames drive the first launch and the flight,
 * while the hand-moved clock drives the interval between balloons. The last test asks both offers'
 * static availability checks without any frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/interface/ant_for_free/arena_ant_for_free_controller.h"
#include "game/interface/bonus_income/arena_bonus_income_controller.h"
#include "game/interface/bonus_income/arena_bonus_income_unit.h"
#include "game/interface/bonus_income/menu_bonus_income.h"
#include "game/model/config/resources.h"
#include "game/model/systems/time.h"
#include "platform/object/object.h"
#include "tests/game/interface/arena_offers/arena_offers_rig.h"

namespace
{
using namespace Pexora;

class ArenaBonusIncomeTest : public PexoraTest::ArenaOffersTest
{
protected:
    void SetUp() override
    {
        BuildArena(Config().UnlockLevel());
        controller = Find<CArenaBonusIncomeController>();
        balloon = Find<CArenaBonusIncomeUnit>();
        menu = Menu<CMenuBonusIncome>(EMenuId::BonusIncome);
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(balloon, nullptr);
        ASSERT_NE(menu, nullptr);
    }
    const CConfigBonusIncome& Config() const { return PexoraTest::ArenaResources().BonusIncome(); }
    // Turns seconds into whole frames at normal speed. The cast cuts off a part of a frame, so the
    // result may fall just short of the time asked for, and the tests keep half a second of
    // margin.
    static int Frames(double seconds)
    {
        return static_cast<int>(seconds / PexoraTest::CArenaRig::kFrameSeconds);
    }
    bool Flying() const { return balloon->Object().ActiveSelf(); }

    CArenaBonusIncomeController* controller = nullptr;
    CArenaBonusIncomeUnit* balloon = nullptr;
    CMenuBonusIncome* menu = nullptr;
};

TEST_F(ArenaBonusIncomeTest, TheFirstBalloonFliesFiveSecondsAfterTheStartThenOneEachInterval)
{
    // The numbers below depend on these two values: 4.5 and 5.5 seconds lie on either side of 5,
    // and the clock is moved by 300. A changed config stops the test here.
    ASSERT_EQ(Config().InitialWaitTimeAfterGameStarts(), 5);
    ASSERT_EQ(Config().TimeIntervalInSeconds(), 300);
    // The arena was set up a few frames ago with a fresh profile's timestamp of 0.
    const int64_t start = CTime::GetTime();
    rig.Step(Frames(4.5));
    EXPECT_FALSE(Flying());
    rig.Step(Frames(1.0));
    ASSERT_TRUE(Flying());
    // Stepping frames does not move the clock, so the launch is stamped with the time read before
    // the steps.
    EXPECT_EQ(rig.playerData.Other().LastBonusIncomeTime(), start);

    balloon->Deactivate();
    // Exactly 300 seconds after the last launch is still too early; the balloon comes at 301,
    // which is also the new timestamp's distance from the start.
    clock.Advance(Config().TimeIntervalInSeconds());
    rig.Step(2);
    EXPECT_FALSE(Flying()) << "not before the interval is over";
    clock.Advance(1);
    rig.Step(2);
    EXPECT_TRUE(Flying());
    EXPECT_EQ(rig.playerData.Other().LastBonusIncomeTime(), start + Config().TimeIntervalInSeconds() + 1);
}

TEST_F(ArenaBonusIncomeTest, AnUntouchedBalloonLeavesAtTheEndOfItsWay)
{
    rig.Step(Frames(5.5));
    ASSERT_TRUE(Flying());
    // The flight lasts as long as the way in x divided by the speed in x: a way of 10 at a speed
    // of 2 would take 5 seconds. Half a second is added so that the end is surely passed.
    const double seconds = (balloon->endPosition.x - balloon->startPosition.x) / balloon->moveSpeed.x;
    rig.Step(Frames(seconds + 0.5));
    EXPECT_FALSE(Flying());
}

TEST_F(ArenaBonusIncomeTest, TheMenuStopsTimeAndGivesBackTheScaleItFound)
{
    rig.Step(Frames(5.5));
    ASSERT_TRUE(Flying());
    // The second round is the telling one: a menu that set the scale to 1 on closing would pass
    // the first and fail at 0.5. Both values are exact in float and double, so they can be
    // compared for equality.
    for (const double scale : {1.0, 0.5})
    {
        SCOPED_TRACE(scale);
        // The scale has to be set before the click, because the menu saves the one it finds when
        // it opens.
        rig.world.Clock().SetTimeScale(scale);
        balloon->OnPointerClick();
        ASSERT_TRUE(rig.StepUntil([this] { return menu->IsActive(); }, 60));
        EXPECT_TRUE(balloon->IsClicked()) << "the balloon stops";
        EXPECT_EQ(rig.world.Clock().TimeScale(), 0.0);
        EXPECT_FLOAT_EQ(menu->SavedTimeScale(), static_cast<float>(scale));
        menu->ClaimReward();
        rig.ads.Fail();
        EXPECT_TRUE(menu->IsActive()) << "a failed ad leaves the offer open";
        rig.menus->CloseMenu(ToInt(EMenuId::BonusIncome));
        ASSERT_TRUE(rig.StepUntil([this] { return !menu->IsActive(); }, 60));
        EXPECT_EQ(rig.world.Clock().TimeScale(), scale);
        EXPECT_TRUE(Logged("BonusReward declined"));
        // At scale 0.5 game time runs at half speed, so 1 / 0.5 = 2 seconds of frames are needed
        // for one second of it.
        rig.Step(Frames(1.0 / scale));
        EXPECT_FALSE(Flying()) << "the balloon pops once the menu has closed";
        // The popped balloon is sent off again, so that the next round has one to click.
        balloon->Run();
    }
}

TEST_F(ArenaBonusIncomeTest, AWatchedAdGivesTheCoinsAndCloses)
{
    rig.Step(Frames(5.5));
    balloon->OnPointerClick();
    ASSERT_TRUE(rig.StepUntil([this] { return menu->IsActive(); }, 60));
    const int coins = rig.Coins();
    menu->ClaimReward();
    rig.ads.Finish();
    // The reward grows with the level: at level 10 with a multiplier of 3 it would be 50 × 10 × 3
    // = 1500.
    EXPECT_EQ(menu->RewardValue(), 50 * rig.Progress().Level() * Config().rewardMultiplier);
    EXPECT_EQ(rig.Coins(), coins + menu->RewardValue());
    ASSERT_TRUE(rig.StepUntil([this] { return !menu->IsActive(); }, 60));
    EXPECT_TRUE(Logged("BonusReward taken"));
    // Closing after a claim must give the time scale back too, just as closing without one does.
    EXPECT_EQ(rig.world.Clock().TimeScale(), 1.0);
}

// What a tray icon reads: both offers from their unlock level, once their wait is over.
TEST_F(ArenaBonusIncomeTest, TheOffersAreAvailableFromTheirLevelOnceTheirWaitIsOver)
{
    const CResources& resources = PexoraTest::ArenaResources();
    const int64_t now = CTime::GetTime();
    rig.playerData.Other().SetLastBonusIncomeTime(now);
    rig.playerData.Other().SetAntForFreeLastTime(now);
    // At the ant offer's unlock level both offers are open, which requires that bonus income
    // unlocks no later than the ant.
    rig.Progress().SetLevel(resources.AntForFree().UnlockLevel());
    // The longer of the two waits plus one second, so that both are over at the same moment. The
    // checks take the time as an argument, and the clock need not move.
    const int64_t later =
        now + std::max(resources.BonusIncome().TimeIntervalInSeconds(), resources.AntForFree().WaitTime()) +
        1;
    EXPECT_FALSE(CArenaBonusIncomeController::IsAvailable(rig.playerData, resources.BonusIncome(), now));
    EXPECT_FALSE(CArenaAntForFreeController::IsAvailable(rig.playerData, resources.AntForFree(), now));
    EXPECT_TRUE(CArenaBonusIncomeController::IsAvailable(rig.playerData, resources.BonusIncome(), later));
    EXPECT_TRUE(CArenaAntForFreeController::IsAvailable(rig.playerData, resources.AntForFree(), later));
    // One below the bonus income's level is below the ant's as well, so both must refuse although
    // their waits are over.
    rig.Progress().SetLevel(resources.BonusIncome().UnlockLevel() - 1);
    EXPECT_FALSE(CArenaBonusIncomeController::IsAvailable(rig.playerData, resources.BonusIncome(), later));
    EXPECT_FALSE(CArenaAntForFreeController::IsAvailable(rig.playerData, resources.AntForFree(), later));
}
}  // namespace
