/*
 * Plays through the chain of eight treasure carts: claiming in order with and without ads, the
 * move of the remaining carts, scrolling, and the restart at local midnight. The player data keeps
 * the index of the last claimed reward and the day of that claim, and the handler builds its carts
 * from these, so tests either claim through the first cart or write the two values directly. A
 * claim starts an animation, and the next cart can be pressed once it has ended. Wall time comes
 * from a fake clock set in local time.
 */
#include "game/menus/treasure_hunt/menu_treasure_hunt.h"

#include "game/menus/treasure_hunt/menu_treasure_hunt_item_button.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt_pool_handler.h"
#include "game/menus/treasure_hunt/treasure_hunt_day.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/clickable.h"
#include "tests/game/menus/menus_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

// The shipped chain: coins x1 free, coins x2 ad, 5 crystals free, a unit ad, coins x4 ad, 10 crystals free,
// coins x6 ad, a unit ad. The local zone is 3 hours ahead of UTC.
class MenuTreasureHuntTest : public MenusTest
{
protected:
    static constexpr int64_t kOffset = 3 * 3600;
    static constexpr int64_t kLocalMidnight = 20451LL * 86400;  // a local midnight, Unix seconds
    static constexpr int kCarts = 8;
    // Enough steps for the carts to finish moving up after a claim.
    static constexpr int kAnimationFrames = 90;

    // The fake clock is set and installed before the base set-up, so whatever reads wall time
    // there already gets the test's date. The tests start at noon local time.
    void SetUp() override
    {
        SetLocal(kLocalMidnight + 12 * 3600);
        Platform::CWallClock::Install(&clock);
        MenusTest::SetUp();
        // Ignores its argument and gives 50 coins a level, so the x1 cart pays 50 at level 1 and
        // the x2 cart 100.
        data.Hooks().ComputeLevelReward = [this](float) {
            return SCurrency{ECurrency::SoftCurrency, 50 * data.Progress().Level()};
        };
        menus->menusPrefabs.push_back({"Menus/TreasureHunt", ToInt(EMenuId::TreasureHunt)});
    }
    // The reverse of SetUp: the rig goes down while the clock is still installed, and the clock is
    // uninstalled before the member is destroyed.
    void TearDown() override
    {
        MenusTest::TearDown();
        Platform::CWallClock::Install(nullptr);
    }
    // Takes local seconds and sets the clock to UTC by subtracting the offset: local midnight is
    // 21:00 UTC of the day before.
    void SetLocal(int64_t localUnixSeconds)
    {
        clock.SetOffset(kOffset);
        clock.Set(localUnixSeconds - kOffset);
    }
    CMenuTreasureHunt& Open()
    {
        menus->OpenTreasureHunt();
        Steps();
        CMenuTreasureHunt* menu = Menu<CMenuTreasureHunt>(EMenuId::TreasureHunt);
        EXPECT_TRUE(menu != nullptr && menu->IsActive());
        return *menu;
    }
    void Close()
    {
        menus->CloseMenu(ToInt(EMenuId::TreasureHunt));
        Steps();
    }
    CMenuTreasureHuntPoolHandler& Handler()
    {
        return *Menu<CMenuTreasureHunt>(EMenuId::TreasureHunt)->PoolHandler();
    }
    // The index counts the carts still left, not the rewards of the chain. The object can be
    // missing for a cart out of view, so check it before use.
    CMenuTreasureHuntItem* Cart(size_t i) { return Handler().Items()[i].ActualObject; }
    void Press(size_t i) { Cart(i)->claimButton->button->OnClick().Invoke(); }
    // Presses the first cart, lets its ad finish when it needs one, and waits for the carts to move up.
    void ClaimFirst()
    {
        // Read before the press, since a claim without an ad may change the front of the list at
        // once.
        const bool ad = Handler().Items().front().TreasureHuntReward->WatchAd;
        Press(0);
        if (ad)
            ads.Finish();
        Steps(kAnimationFrames);
    }
    int Claimed() const { return data.Other().LastClaimedTreasureHuntRewardIndex(); }
    int Coins() const { return data.Currency().GetCurrency(ECurrency::SoftCurrency).Value; }
    int Crystals() const { return data.Currency().GetCurrency(ECurrency::HardCurrency).Value; }

    Platform::CFakeWallClock clock;
};

TEST_F(MenuTreasureHuntTest, ANewPlayerSeesTheWholeChainWithOnlyTheFirstCartClickableAndBadged)
{
    // The value is the index of the last claimed reward, so -1 means none yet and 0 means the
    // first is taken.
    EXPECT_EQ(Claimed(), -1);
    Open();
    ASSERT_EQ(Handler().Items().size(), static_cast<size_t>(kCarts));
    ASSERT_NE(Cart(0), nullptr);
    EXPECT_TRUE(Cart(0)->claimButton->IsInteractable());
    EXPECT_NE(Cart(0)->Marker(), nullptr);
    EXPECT_EQ(TextOf(Cart(0)->Object(), "Claim/Label"), "FREE");
    // Scrolled one cart down, the second cart is in view.
    Platform::CRectTransform& content = *Handler().ScrollRect()->Content();
    // One cart and one gap: 632 + 70 = 702.
    content.SetAnchoredPosition(content.AnchoredPosition() + glm::vec2(0.0f, 702.0f));
    Handler().Repaint();
    ASSERT_NE(Cart(1), nullptr);
    EXPECT_FALSE(Cart(1)->claimButton->IsInteractable());
    EXPECT_EQ(Cart(1)->Marker(), nullptr);
    EXPECT_EQ(TextOf(Cart(1)->Object(), "Claim/Label"), "CLAIM");
    EXPECT_EQ(Handler().Items()[1].Position.y, -746.0f - 702.0f);
    // Eight carts, the 746 above the first one and seven gaps: 5056 + 746 + 490 = 6292.
    EXPECT_FLOAT_EQ(Handler().ScrollRect()->Content()->Size().y, 8 * 632.0f + 746.0f + 7 * 70.0f);
    EXPECT_TRUE(Handler().ScrollRect()->Vertical());
    EXPECT_GT(Handler().RailCount(), 0u);
    EXPECT_GT(Handler().StoneCount(), 0u);

    Press(1);
    EXPECT_EQ(Claimed(), -1) << "only the next cart can be claimed";
}

TEST_F(MenuTreasureHuntTest, CartsAreClaimedInOrderAndScrollingStopsAtTwoLeft)
{
    Open();
    const int coins = Coins();
    ClaimFirst();
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(Claimed(), 0);
    EXPECT_EQ(data.Other().LastClaimedTreasureHuntRewardDay(), TreasureHuntToday());
    // The claimed cart leaves the list, so index 0 now stands for reward 1.
    ASSERT_EQ(Handler().Items().size(), 7u);
    EXPECT_EQ(Handler().Items().front().RewardIndex, 1);
    EXPECT_EQ(Handler().Items().front().Position.y, -746.0f) << "the others moved up";
    EXPECT_TRUE(Cart(0)->claimButton->IsInteractable()) << "the next cart once the carts stopped";

    Press(0);
    EXPECT_FALSE(Cart(0)->claimButton->IsInteractable()) << "while the ad runs";
    ads.Fail();
    EXPECT_TRUE(Cart(0)->claimButton->IsInteractable()) << "a failed ad leaves the cart to claim";
    EXPECT_EQ(Claimed(), 0);
    ClaimFirst();
    EXPECT_EQ(Coins(), coins + 50 + 100);
    EXPECT_EQ(ads.sources.back(), EAdSourceRewarded::TreasureHunt);

    const int crystals = Crystals();
    ClaimFirst();
    EXPECT_EQ(Crystals(), crystals + 5);
    EXPECT_TRUE(Handler().ScrollRect()->Vertical()) << "five carts left";
    // Takes rewards 3, 4 and 5, which leaves 6 and 7.
    while (Handler().Items().size() > 2)
        ClaimFirst();
    EXPECT_EQ(Claimed(), 5);
    EXPECT_FALSE(Handler().ScrollRect()->Vertical()) << "two carts fit without scrolling";

    // Closing while the carts move removes the claimed one at once.
    Press(0);
    ads.Finish();
    // Far fewer steps than the animation takes, so the menu is closed in the middle of the move.
    Steps(3);
    EXPECT_TRUE(Handler().IsAnimating());
    Close();
    EXPECT_EQ(Handler().Items().size(), 1u);
    Open();
    ASSERT_EQ(Handler().Items().size(), 1u);
    EXPECT_EQ(Handler().Items().front().RewardIndex, 7);
    ClaimFirst();
    EXPECT_TRUE(Handler().Items().empty());
    EXPECT_NE(TextOf(Menu<CMenuTreasureHunt>(EMenuId::TreasureHunt)->Object(), "AllClaimed/Timer")
                  .find("New treasures in"),
              std::string::npos);
}

TEST_F(MenuTreasureHuntTest, TheChainStartsAgainAtLocalMidnightWhileTheMenuIsOpenEvenWithTimeStopped)
{
    // 23:00 local is 20:00 UTC and the later time is 21:01 UTC, so the local day changes while the
    // UTC day stays.
    SetLocal(kLocalMidnight + 23 * 3600);
    Open();
    ClaimFirst();
    ASSERT_EQ(Claimed(), 0);
    // With game time at a standstill the reset has to follow wall time.
    world.Clock().SetTimeScale(0.0);  // an overlay paused the game
    SetLocal(kLocalMidnight + 86400 + 60);
    Steps();
    EXPECT_EQ(Claimed(), -1)
        << "reset at the midnight the countdown shows, though the UTC day has not changed";
    EXPECT_FALSE(Menu<CMenuTreasureHunt>(EMenuId::TreasureHunt)->IsActive()) << "the menu closed itself";
    world.Clock().SetTimeScale(1.0);
    Open();
    EXPECT_EQ(Handler().Items().size(), static_cast<size_t>(kCarts));
}

TEST_F(MenuTreasureHuntTest, AChainOfAnEarlierLocalDayIsResetBeforeTheCartsAreBuilt)
{
    // Leaves the menu with a full set of carts before the data is changed behind its back.
    Open();
    Close();
    // Claimed late yesterday (local); today at 00:30 local it is still the same UTC day.
    data.Other().SetLastClaimedTreasureHuntRewardIndex(3);
    data.Other().SetLastClaimedTreasureHuntRewardDay(TreasureHuntToday());
    SetLocal(kLocalMidnight + 86400 + 1800);
    Open();
    EXPECT_EQ(Claimed(), -1);
    EXPECT_EQ(Handler().Items().size(), static_cast<size_t>(kCarts)) << "built from the reset chain";

    Close();
    data.Other().SetLastClaimedTreasureHuntRewardIndex(3);
    data.Other().SetLastClaimedTreasureHuntRewardDay(TreasureHuntToday());
    Open();
    // Index 3 means four rewards are taken, so four of the eight remain.
    EXPECT_EQ(Handler().Items().size(), 4u) << "claimed today: the rest of the chain";
}
TEST_F(MenuTreasureHuntTest, AUnitCartWithNoRoomLeftStaysToClaim)
{
    Open();
    // Three claims bring the unit reward, index 3, to the front.
    for (int i = 0; i < 3; ++i)
        ClaimFirst();
    ASSERT_TRUE(Handler().Items().front().TreasureHuntReward->Reward.UseUnit);
    // Fills the units until none fits. The ASSERT also ends the loop if adding fails, which would
    // otherwise never finish.
    while (data.Units().CanAddUnit(1, false))
        ASSERT_TRUE(data.Units().AddUnit(EUnit::Melee_01));
    // Counted after the claims above, because one of them already asked for an ad.
    const size_t adsAsked = ads.sources.size();
    Press(0);
    EXPECT_TRUE(Cart(0)->claimButton->IsInteractable());
    EXPECT_EQ(Claimed(), 2);
    EXPECT_EQ(ads.sources.size(), adsAsked) << "no ad for a reward that cannot be given";
}

}  // namespace
}  // namespace PexoraTest
