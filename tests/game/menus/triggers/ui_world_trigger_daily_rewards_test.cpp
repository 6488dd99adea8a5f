/*
 * Checks when entering the world map queues the daily rewards and when the trigger retires. The
 * fixture calls the trigger directly and judges it by the growth of the menu queue. Level, claimed
 * days, day last seen and owned units are its inputs, so each case sets them before entering.
 */
#include "game/menus/triggers/ui_world_trigger_daily_rewards.h"

#include "game/model/player_data/player_data_units.h"
#include "game/model/systems/time.h"
#include "tests/game/menus/menus_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

class WorldTriggerDailyRewardsTest : public MenusTest
{
protected:
    void SetUp() override
    {
        MenusTest::SetUp();
        trigger = world.CreateObject("DailyRewards").AddComponent<CUiWorldTriggerDailyRewards>();
        trigger->Init(*menus);
    }
    // Whether entering the world map at that level queued the daily rewards.
    bool OffersAt(int level)
    {
        // The count is compared with the one before the call, not with zero, because offers of
        // earlier cases may still be waiting in the shared queue.
        const size_t before = menus->MenuQueue().Count();
        trigger->OnWorldEnter(level);
        return menus->MenuQueue().Count() > before;
    }

    CUiWorldTriggerDailyRewards* trigger = nullptr;
};

// The shipped calendar gives a unit on day 4 (the day after three claims) and day 7.
TEST_F(WorldTriggerDailyRewardsTest, TheCalendarIsOfferedFromLevelFifteenOncePerDayWhenItsRewardFits)
{
    const int64_t today = CTime::GetDay();
    const struct
    {
        const char* Name;
        int Level;
        // Days claimed so far; the reward on offer is the next one, so 3 means day 4, a unit, and
        // 2 means day 3, coins.
        int Claimed;
        int64_t SeenDay;
        bool BoardFull;
        bool Offered;
    } cases[] = {
        {"below level 15", 14, 0, today - 1, false, false},
        {"a coin day", 15, 0, today - 1, false, true},
        {"seen today", 15, 0, today, false, false},
        {"a unit day with room", 15, 3, today - 1, false, true},
        {"a unit day, board and drawer full", 15, 3, today - 1, true, false},
        {"a coin day, board and drawer full", 15, 2, today - 1, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        data.Progress().SetLevel(c.Level);
        data.Other().SetLastClaimedDailyReward(c.Claimed, c.SeenDay);
        for (const SUnit& unit : data.Units().GetUnits())
            data.Units().RemoveUnit(unit);
        // The loop runs only for a full board, and each unit must be accepted, or the case would
        // not test a full one.
        for (int i = 0; c.BoardFull && i < CPlayerDataUnits::kFullCapacity; ++i)
            ASSERT_TRUE(data.Units().AddUnit(EUnit::Melee_01));
        EXPECT_EQ(OffersAt(c.Level), c.Offered);
    }
}

TEST_F(WorldTriggerDailyRewardsTest, AFinishedCalendarDeactivatesTheTrigger)
{
    data.Other().SetLastClaimedDailyReward(6, 0);
    EXPECT_FALSE(trigger->DeactivateTrigger());
    // Six claims leave day 7 open; the seventh ends the calendar.
    data.Other().SetLastClaimedDailyReward(7, 0);
    EXPECT_TRUE(trigger->DeactivateTrigger());
}
}  // namespace
}  // namespace PexoraTest
