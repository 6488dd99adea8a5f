/*
 * Drives the offline earnings menu by setting a level and a time away, opening it, pressing its
 * buttons and reading the outcome from the player data. Coins grow with the level and with the
 * time away up to 14400 seconds, and a claim pays them, restarts the count and closes the menu.
 * The claim by ad pays once the ad has finished, so the tests end the ad by hand with Finish or
 * Fail. The last two tests cover the world map's own offer, which has stricter conditions than
 * opening the menu directly.
 */
#include "game/menus/offline_earnings/menu_offline_earnings.h"

#include "game/interface/buttons/on_click_action_button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clickable.h"
#include "tests/game/menus/menus_clock.h"
#include "tests/game/menus/menus_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

class MenuOfflineEarningsTest : public MenusTest
{
protected:
    // The name hides the rig's Menu template, so the call has to be qualified with the base class.
    CMenuOfflineEarnings& Menu() { return *MenusTest::Menu<CMenuOfflineEarnings>(EMenuId::OfflineEarnings); }
    // Moves the start of the earnings into the past and leaves the clock alone. A claim moves that
    // start to now, so a test that claims and goes on calls this again.
    void Away(int level, int64_t seconds)
    {
        data.Progress().SetLevel(level);
        data.Other().RefreshOfflineEarnings(CTime::GetTime() - seconds);
    }
    CMenuOfflineEarnings& Open()
    {
        menus->OpenOfflineEarnings();
        Steps(3);
        EXPECT_TRUE(Menu().IsActive());
        return Menu();
    }
    // Invokes the click handlers directly, so a press that should have no effect must be refused
    // by the menu itself.
    static void Press(COnClickActionButton* button) { button->Button()->OnClick().Invoke(); }
    int Coins() const { return data.Currency().GetCurrency(ECurrency::SoftCurrency).Value; }

    CMenusClock clock;
};

TEST_F(MenuOfflineEarningsTest, StateAndRewardFollowTheTimeAwayTheLevelAndTheAd)
{
    const struct
    {
        int64_t Elapsed;
        int Level;
        bool AdReady;
        // Available needs all three at once: more than 14400 seconds away, level 12 or higher and
        // a ready ad. 14400 is the last second that is too early.
        EOfflineEarningsState State;
        // Coins are 50 × level × elapsed / 14400, with elapsed capped at 14400: 7200 s at level 11
        // gives 275, and 1'000'000 s at level 12 stays at 600. The state has no say in the amount.
        int Reward;
    } cases[] = {
        // Elapsed 0 still counts one second: 50 × level / 14400 rounds down to nothing.
        {0, 20, true, EOfflineEarningsState::NotAvailable, 0},
        {7200, 20, true, EOfflineEarningsState::NotAvailable, 500},
        {14400, 20, true, EOfflineEarningsState::NotAvailable, 1000},
        {14401, 20, true, EOfflineEarningsState::Available, 1000},
        {14401, 20, false, EOfflineEarningsState::NotAvailable, 1000},
        {14401, 12, true, EOfflineEarningsState::Available, 600},
        {14401, 12, false, EOfflineEarningsState::NotAvailable, 600},
        {14401, 11, true, EOfflineEarningsState::NotAvailable, 550},
        {7200, 11, true, EOfflineEarningsState::NotAvailable, 275},
        {7200, 12, false, EOfflineEarningsState::NotAvailable, 300},
        {1'000'000, 12, true, EOfflineEarningsState::Available, 600},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.Elapsed << " s at level " << c.Level << (c.AdReady ? "" : ", no ad"));
        Away(c.Level, c.Elapsed);
        ads.Ready = c.AdReady;
        EXPECT_EQ(Menu().GetOfflineEarningsState(), c.State);
        // InitData works out the reward from the level and time just set, so it has to come before
        // OfflineReward is read; the menu need not be opened.
        Menu().InitData();
        EXPECT_EQ(Menu().OfflineReward(), (SCurrency{ECurrency::SoftCurrency, c.Reward}));
    }
}

TEST_F(MenuOfflineEarningsTest, TheOfflineEarningsUpgradeAddsItsShare)
{
    Away(20, 7200);
    data.Upgrades().IncreaseLevel(EUpgrade::OfflineEarnings);
    const float share = data.Upgrades().GetUpgrade(EUpgrade::OfflineEarnings).Value();
    // With a share of zero the check below would also pass if the upgrade were ignored.
    ASSERT_GT(share, 0.0f);
    Menu().InitData();
    // Level 20 for half the full time earns 500 before the share; the cast drops any fraction of a
    // coin.
    EXPECT_EQ(Menu().OfflineReward().Value, static_cast<int>(500.0f * (1.0f + share)));
}

TEST_F(MenuOfflineEarningsTest, ClaimingPaysRestartsTheClockAndCloses)
{
    const struct
    {
        bool Ad;
        // The ad multiplies the reward by five: 500 becomes 2500.
        int Paid;
    } cases[] = {{false, 500}, {true, 2500}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Ad ? "with the ad" : "plain");
        // Needed in each round, because the claim of the round before restarted the count.
        Away(20, 7200);
        CMenuOfflineEarnings& menu = Open();
        const int before = Coins();
        Press(c.Ad ? menu.adButton : menu.claimButton);
        if (c.Ad)
        {
            EXPECT_EQ(ads.sources.back(), EAdSourceRewarded::OfflineEarnings);
            EXPECT_EQ(Coins(), before);
            ads.Finish();
        }
        EXPECT_EQ(Coins(), before + c.Paid);
        EXPECT_EQ(data.Other().OfflineEarningsTime(), CTime::GetTime());
        Steps();
        EXPECT_FALSE(menu.IsActive());
    }
}

TEST_F(MenuOfflineEarningsTest, AFailedAdLeavesTheEarningsAndTheButtonsUsable)
{
    Away(20, 7200);
    CMenuOfflineEarnings& menu = Open();
    // A claim moves this time to now, so it serves below as the sign of whether a claim went
    // through.
    const int64_t since = data.Other().OfflineEarningsTime();
    Press(menu.adButton);
    EXPECT_TRUE(menu.IsProcessing());
    Press(menu.claimButton);
    EXPECT_EQ(data.Other().OfflineEarningsTime(), since) << "nothing while the ad runs";
    ads.Fail();
    EXPECT_FALSE(menu.IsProcessing());
    Press(menu.claimButton);
    EXPECT_EQ(data.Other().OfflineEarningsTime(), CTime::GetTime());
}

TEST_F(MenuOfflineEarningsTest, JustCollectedTheBlockCoversTheButtonsForFourMinutes)
{
    Away(20, 0);
    CMenuOfflineEarnings& menu = Open();
    EXPECT_TRUE(menu.IsBlocked());
    EXPECT_EQ(menu.blockCg->Alpha(), 1.0f);
    EXPECT_FALSE(menu.blockLabel.Text().empty());
    // No time away still counts as one second, hence 1/14400 and not zero.
    EXPECT_NEAR(menu.Progress(), 1.0f / 14400.0f, 1e-9f);
    const int before = Coins();
    Press(menu.claimButton);
    EXPECT_EQ(Coins(), before);

    // A full reward at level 20 is 1000 coins, about one every 14.4 seconds, so after the wait
    // there is something to pay.
    clock.Advance(COfflineEarnings::WaitingDuration);
    Steps();
    EXPECT_EQ(menu.blockCg->Alpha(), 0.0f);
    Press(menu.claimButton);
    EXPECT_TRUE(menu.IsProcessing());
    EXPECT_GT(Coins(), before) << "the claim now goes through";
}

TEST_F(MenuOfflineEarningsTest, TapsOutsideCountOnlyFromThreeSecondsAfterTheOpening)
{
    Away(20, 7200);
    CMenuOfflineEarnings& menu = Open();
    // Two seconds fall short of the three and four are past them; the step after each advance lets
    // the menu take in the new time.
    clock.Advance(2);
    Steps(1);
    EXPECT_TRUE(menu.WaitingForAnimation());
    clock.Advance(2);
    Steps(1);
    EXPECT_FALSE(menu.WaitingForAnimation()) << "the close-on-tap part may close it now";
}

TEST_F(MenuOfflineEarningsTest, TheWorldMapOffersItOnceARunWhenFull)
{
    // The lowest level and the shortest time that make the earnings available.
    Away(12, 14401);
    menus->TryOpenOfflineEarnings();
    Steps(3);
    ASSERT_TRUE(Menu().IsActive());
    Press(Menu().claimButton);
    Steps();
    ASSERT_FALSE(Menu().IsActive());

    // The conditions are met a second time, so the earlier opening is what keeps the menu shut.
    Away(12, 20000);
    menus->TryOpenOfflineEarnings();
    Steps(3);
    EXPECT_FALSE(Menu().IsActive()) << "it opened once in this run already";
}

TEST_F(MenuOfflineEarningsTest, WithoutAReadyAdTheWorldMapDoesNotOfferIt)
{
    // Level and time are well past their limits, which leaves the missing ad as the reason for the
    // refusal.
    Away(20, 100'000);
    ads.Ready = false;
    menus->TryOpenOfflineEarnings();
    Steps(3);
    EXPECT_FALSE(Menu().IsActive());
}
}  // namespace
}  // namespace PexoraTest
