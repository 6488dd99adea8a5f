/*
 * Tests the seven-day reward calendar: when it is offered, what a claim pays and how the claim is
 * animated. A claim pays and stores the day and the date at once, while the stamp, the highlight
 * and the glow play out over later frames until the menu closes itself. The fixture controls time
 * in two ways: Steps and Run advance frames for animations, and the menu clock moves the calendar
 * day. Rewards are checked through the stored data, so a press that must do nothing is shown by
 * unchanged values. Claims that need an ad wait until the test ends it.
 */
#include "game/menus/daily_rewards/menu_daily_rewards.h"

#include "game/interface/buttons/on_click_action_button.h"
#include "game/menus/daily_rewards/menu_daily_rewards_highlight.h"
#include "game/menus/daily_rewards/menu_daily_rewards_template.h"
#include "platform/object/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clickable.h"
#include "platform/ui/image.h"
#include "tests/game/menus/menus_clock.h"
#include "tests/game/menus/menus_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

// The fixture starts at the very level where the calendar opens, so one level less is enough to
// test the lower limit.
constexpr int kLevel = CMenuDailyRewards::UnlockLevel;
// Day 1 pays two level rewards; day 4 is a unit.
constexpr int kDayOneCoins = 50 * kLevel * 2;
constexpr int kUnitDay = 4;

class MenuDailyRewardsTest : public MenusTest
{
protected:
    void SetUp() override
    {
        MenusTest::SetUp();
        data.Progress().SetLevel(kLevel);
        // Tooltip keys are collected instead of shown. A refused claim can then be recognised by a
        // list that is no longer empty.
        data.Hooks().ShowTooltip = [this](std::string_view key) { refusals.emplace_back(key); };
    }
    CMenuDailyRewards& Open()
    {
        menus->OpenDailyRewards();
        Steps(3);
        CMenuDailyRewards* menu = Menu<CMenuDailyRewards>(EMenuId::DailyRewards);
        EXPECT_TRUE(menu != nullptr && menu->IsActive());
        return *menu;
    }
    void Close()
    {
        menus->CloseMenu(ToInt(EMenuId::DailyRewards));
        Steps();
    }
    // Fires the click whether or not the button is shown, so the claim's own checks are tested
    // after the buttons have gone.
    static void Press(COnClickActionButton* button) { button->Button()->OnClick().Invoke(); }
    bool Offered() const { return CDailyRewardCalendar::IsOffered(data, ShippedResources()); }
    int Coins() const { return data.Currency().GetCurrency(ECurrency::SoftCurrency).Value; }
    // Fills the board and inventory until exactly `room` more units fit.
    void LeaveRoomFor(int room)
    {
        // Adds units to the board and, once that refuses, to the inventory, until room + 1 units
        // no longer fit. For room 1 it stops when two don't fit but one still does. The guard ends
        // the loop after 100 rounds if the space never fills, and the two checks below then report
        // it.
        for (int guard = 0; guard < 100 && data.Units().CanAddUnit(room + 1, false); ++guard)
            if (!data.Units().AddUnit(EUnit::Melee_01))
                data.Units().AddUnitIntoInventory(EUnit::Melee_01);
        ASSERT_TRUE(data.Units().CanAddUnit(room, false));
        ASSERT_FALSE(data.Units().CanAddUnit(room + 1, false));
    }

    // Frames until the scaled clock has run the given seconds.
    void Run(double seconds) { Steps(static_cast<int>(seconds / kFrameSeconds + 0.5)); }
    static float HighlightX(const CMenuDailyRewards& menu)
    {
        return menu.highlight->Object().Transform().LocalPosition().x;
    }
    // How the calendar looks once the claim of day 1 has played out.
    static void ExpectDayOneClaimShown(const CMenuDailyRewards& menu, float restX)
    {
        EXPECT_FALSE(menu.IsAnimating());
        const CMenuDailyRewardsTemplate& claimed = *menu.Templates()[0];
        // All four colour channels are compared, alpha included, with a small tolerance because
        // the colours are the end values of a fade.
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_NEAR(claimed.leafBg.Color()[i], claimed.leafOwnedColor[i], 1e-4f);
            EXPECT_NEAR(claimed.day.Color()[i], claimed.leafOwnedColor[i], 1e-4f);
        }
        EXPECT_FLOAT_EQ(claimed.alreadyOwnedCg->Alpha(), 1.0f);
        EXPECT_FALSE(claimed.IsGlowing());
        EXPECT_FLOAT_EQ(claimed.leafGlow.Color().a, 0.0f);
        const CMenuDailyRewardsTemplate& next = *menu.Templates()[1];
        EXPECT_TRUE(next.IsGlowing());
        EXPECT_TRUE(next.leafGlow.Image()->Enabled());
        EXPECT_FLOAT_EQ(next.leafGlow.Color().a, 1.0f);
        EXPECT_EQ(menu.highlight->day.Text(), "Day 2");
        EXPECT_FLOAT_EQ(HighlightX(menu), restX) << "the highlight is back in place";
        EXPECT_FLOAT_EQ(menu.highlight->ownedCg->Alpha(), 0.0f) << "the next day is not stamped";
        EXPECT_FLOAT_EQ(menu.comeBackTomorrowText.Color().a, 1.0f);
    }

    CMenusClock clock;
    std::vector<std::string> refusals;
};

TEST_F(MenuDailyRewardsTest, ADayClaimedOnDayDIsNotOfferedAgainBeforeDayDPlusOne)
{
    EXPECT_TRUE(Offered());
    CMenuDailyRewards& menu = Open();
    EXPECT_EQ(menu.ActiveReward(), EDailyReward::Day1);
    EXPECT_EQ(menu.highlight->day.Text(), "Day 1");
    ASSERT_EQ(menu.Templates().size(), 7u);
    EXPECT_TRUE(menu.Templates()[0]->IsGlowing());
    EXPECT_TRUE(menu.AreButtonsShown());

    const int before = Coins();
    Press(menu.claimButton);
    EXPECT_EQ(Coins(), before + kDayOneCoins);
    EXPECT_EQ(data.Other().LastClaimedDailyReward(), 1);
    EXPECT_EQ(data.Other().LastDaySeenDailyReward(), CTime::GetDay());
    EXPECT_TRUE(menu.Templates()[0]->IsOwned());
    EXPECT_FALSE(menu.AreButtonsShown()) << "the come-back text instead";
    // The second press comes on the same day, before the menu has closed. The stored day must stay
    // 1 and not move on to 2.
    Press(menu.claimButton);
    EXPECT_EQ(data.Other().LastClaimedDailyReward(), 1) << "one claim a day";

    // Turns the closing delay into frames and adds five, so rounding can't leave the check just
    // before the closing.
    Steps(static_cast<int>(CMenuDailyRewards::kCloseDelaySeconds / kFrameSeconds) + 5);
    EXPECT_FALSE(menu.IsActive()) << "it closes itself 2 s later";

    EXPECT_FALSE(Offered());
    Open();
    EXPECT_FALSE(menu.AreButtonsShown()) << "opened again the same day, nothing to claim";
    Press(menu.doubleClaimButton);
    EXPECT_TRUE(ads.sources.empty());
    Close();

    // Going to the start of the day first makes one day's advance land exactly on the next
    // midnight. The offer must return at that first moment, not 24 hours after the claim.
    clock.SetTimeOfDay(0);
    clock.Advance(CTime::kSecondsPerDay);
    EXPECT_TRUE(Offered());
    Open();
    EXPECT_EQ(menu.ActiveReward(), EDailyReward::Day2);
    EXPECT_TRUE(menu.AreButtonsShown());
}

TEST_F(MenuDailyRewardsTest, AClaimStampsTheDaySlidesTheHighlightOnAndMovesTheGlowOverTime)
{
    CMenuDailyRewards& menu = Open();
    // The resting place is read before the claim, because the slide moves the highlight away from
    // it and must bring it back to the same value.
    const float restX = HighlightX(menu);
    const CMenuDailyRewardsTemplate& claimed = *menu.Templates()[0];
    const CMenuDailyRewardsTemplate& next = *menu.Templates()[1];
    EXPECT_FALSE(menu.IsAnimating());
    EXPECT_FALSE(next.IsGlowing());

    Press(menu.claimButton);
    EXPECT_TRUE(menu.IsAnimating());
    EXPECT_FLOAT_EQ(menu.comeBackTomorrowText.Color().a, 0.0f) << "the come-back text fades in";
    // The samples are taken at 0.25, 0.75, 1.25 and 1.85 seconds after the claim. At the first one
    // the fades must be under way, so each alpha lies strictly between 0 and 1.
    Run(0.25);
    for (const float alpha : {claimed.alreadyOwnedCg->Alpha(), menu.highlight->ownedCg->Alpha(),
                              menu.comeBackTomorrowText.Color().a, claimed.leafGlow.Color().a})
    {
        EXPECT_GT(alpha, 0.0f);
        EXPECT_LT(alpha, 1.0f);
    }
    EXPECT_FLOAT_EQ(next.leafGlow.Color().a, 0.0f) << "the next day's glow waits a second";
    EXPECT_FLOAT_EQ(HighlightX(menu), restX) << "the stamp comes first";

    Run(0.5);
    EXPECT_LT(HighlightX(menu), restX) << "then the highlight slides out to the left";
    EXPECT_EQ(menu.highlight->day.Text(), "Day 1");
    // At 1.25 seconds the highlight has jumped to the other side, which is where its text changes
    // to day 2. The next day's glow has also begun, after its wait of one second.
    Run(0.5);
    EXPECT_GT(HighlightX(menu), restX) << "and comes back from the right";
    EXPECT_EQ(menu.highlight->day.Text(), "Day 2");
    EXPECT_GT(next.leafGlow.Color().a, 0.0f);

    // 1.85 seconds is past the last animation but still before the menu closes itself, so the end
    // state can be checked on an open menu.
    Run(0.6);
    EXPECT_TRUE(menu.IsActive()) << "everything is over before the menu closes itself";
    ExpectDayOneClaimShown(menu, restX);
}

TEST_F(MenuDailyRewardsTest, ClosedMidClaimTheCalendarShowsTheClaimDoneAndNothingRunsOn)
{
    CMenuDailyRewards& menu = Open();
    const float restX = HighlightX(menu);
    Press(menu.claimButton);
    // 0.8 seconds falls in the middle of the animation, and the check below confirms it. Closing
    // must then jump to the same end state that a claim left to play out would reach.
    Run(0.8);
    ASSERT_TRUE(menu.IsAnimating());
    Close();
    EXPECT_FALSE(menu.IsActive());
    ExpectDayOneClaimShown(menu, restX);
    // Two more seconds are longer than the whole animation, so a slide that survived the closing
    // would show up as a moved highlight.
    Run(2.0);
    EXPECT_FLOAT_EQ(HighlightX(menu), restX) << "no slide left to move it";

    Open();
    EXPECT_FALSE(menu.highlight->IsAnimating()) << "an opening paints the days without animating";
    for (const CMenuDailyRewardsTemplate* tile : menu.Templates())
        EXPECT_FALSE(tile->IsAnimating());
    EXPECT_TRUE(menu.Templates()[1]->IsGlowing());
    EXPECT_FLOAT_EQ(menu.Templates()[1]->leafGlow.Color().a, 1.0f);
}

TEST_F(MenuDailyRewardsTest, TheDoubleClaimPaysTwiceAfterTheAdAndAFailedAdNothing)
{
    CMenuDailyRewards& menu = Open();
    const int before = Coins();
    Press(menu.doubleClaimButton);
    ASSERT_EQ(ads.sources.size(), 1u);
    EXPECT_EQ(ads.sources[0], EAdSourceRewarded::DailyRewards);
    ads.Fail();
    EXPECT_EQ(Coins(), before);
    // The stored day is still 0, so the failed ad has not used up the claim and the same button
    // can be pressed again.
    EXPECT_EQ(data.Other().LastClaimedDailyReward(), 0);
    EXPECT_TRUE(menu.AreButtonsShown());

    Press(menu.doubleClaimButton);
    ads.Finish();
    EXPECT_EQ(Coins(), before + 2 * kDayOneCoins);
    EXPECT_EQ(data.Other().LastClaimedDailyReward(), 1);
}

TEST_F(MenuDailyRewardsTest, AUnitDayNeedsRoomForOneUnitAndItsDoubleClaimRoomForTwo)
{
    // Day 3 was claimed yesterday, which makes day 4, the unit day, the one due today.
    data.Other().SetLastClaimedDailyReward(kUnitDay - 1, CTime::GetDay() - 1);
    const struct
    {
        int Room;
        bool Offered;
        bool ClaimPays;
        // With no room nothing is offered or paid. With room for one the plain claim works but the
        // double one is refused before any ad starts. With room for two both work.
        bool DoubleAsksAd;
    } cases[] = {{0, false, false, false}, {1, true, true, false}, {2, true, true, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Room);
        // Empties the player's units so that each case fills up from nothing and not from what the
        // last case left.
        data.Units().Deserialize({});
        LeaveRoomFor(c.Room);
        EXPECT_EQ(Offered(), c.Offered);
        CMenuDailyRewards& menu = Open();
        EXPECT_EQ(ToInt(menu.ActiveReward()), kUnitDay);
        refusals.clear();
        Press(menu.doubleClaimButton);
        EXPECT_EQ(ads.sources.size(), c.DoubleAsksAd ? 1u : 0u) << "the room is checked before the ad";
        EXPECT_EQ(refusals.empty(), c.DoubleAsksAd);
        // The ad is made to fail so that it pays nothing and the day is still open for the plain
        // claim tested next.
        if (c.DoubleAsksAd)
            ads.Fail();
        ads.sources.clear();
        Press(menu.claimButton);
        EXPECT_EQ(data.Other().LastClaimedDailyReward(), c.ClaimPays ? kUnitDay : kUnitDay - 1);
        // Puts the stored day and date back, since a paid claim has moved them on and the next
        // case needs day 4 due again.
        data.Other().SetLastClaimedDailyReward(kUnitDay - 1, CTime::GetDay() - 1);
        Close();
    }
}

TEST_F(MenuDailyRewardsTest, TheCalendarIsOfferedFromItsLevelAndNeverAfterTheSeventhDay)
{
    data.Progress().SetLevel(kLevel - 1);
    EXPECT_FALSE(Offered());
    data.Progress().SetLevel(kLevel);
    EXPECT_TRUE(Offered());
    // The last claim lies five days back, so the refusal can't come from the once-a-day rule. It
    // must come from the calendar being finished.
    data.Other().SetLastClaimedDailyReward(CDailyRewardCalendar::LastDay, CTime::GetDay() - 5);
    EXPECT_FALSE(Offered());
}
}  // namespace
}  // namespace PexoraTest
