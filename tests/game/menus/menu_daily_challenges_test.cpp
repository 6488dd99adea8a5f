#include "game/menus/daily_challenges/menu_daily_challenges.h"

#include "game/menus/daily_challenges/menu_daily_challenges_template.h"
#include "platform/ui/clickable.h"
#include "tests/game/menus/menus_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

// Today: KillBosses (1 needed, 10 crystals), WinBattles (3, 15), Upgrade (1, 5), WatchAds (3, 15).
class MenuDailyChallengesTest : public MenusTest
{
protected:
    void SetUp() override
    {
        MenusTest::SetUp();
        data.Challenges().GenerateNew(
            std::vector<EDailyChallenge>{EDailyChallenge::KillBosses, EDailyChallenge::WinBattles,
                                         EDailyChallenge::Upgrade, EDailyChallenge::WatchAds});
        // The first challenge is finished at 1 of 1 and the second is one short at 2 of 3, which
        // gives a row on each side of the claim limit. The other two get no progress here.
        Today()[0].SetProgress(1);
        Today()[1].SetProgress(2);
    }
    // Hands out the stored list by reference, so progress set through it changes the player data
    // that the menu reads.
    std::vector<CDailyChallenge>& Today() { return data.Challenges().DailyChallenges(); }
    CMenuDailyChallenges& Open()
    {
        menus->OpenDailyChallenges();
        Steps();
        CMenuDailyChallenges* menu = Menu<CMenuDailyChallenges>(EMenuId::DailyChallenge);
        EXPECT_TRUE(menu != nullptr && menu->IsActive());
        return *menu;
    }
    // Rows follow the order given to GenerateNew, so index 0 is KillBosses and index 1 is
    // WinBattles, the same as in Today().
    CMenuDailyChallengesTemplate& Row(size_t i)
    {
        return *Menu<CMenuDailyChallenges>(EMenuId::DailyChallenge)->Templates()[i];
    }
    static bool Shown(const Platform::CObject* object) { return object != nullptr && object->ActiveSelf(); }
    int Crystals() const { return data.Currency().GetCurrency(ECurrency::HardCurrency).Value; }
    // Fires the click even when the button is hidden. That lets tests prove that the claim itself
    // checks the state and doesn't rely on the button being out of reach.
    void Claim(size_t i) { Row(i).claimButton->OnClick().Invoke(); }
};

TEST_F(MenuDailyChallengesTest, RowsShowEachChallengeWithItsProgressAndOnlyFinishedOnesCanBeClaimed)
{
    CMenuDailyChallenges& menu = Open();
    ASSERT_EQ(menu.Templates().size(), 4u);
    const Platform::CObject& bosses = Row(0).Object();
    EXPECT_EQ(TextOf(bosses, "Progress/Description"), "Kill bosses");
    EXPECT_EQ(TextOf(bosses, "Progress/Value"), "1/1");
    EXPECT_EQ(TextOf(bosses, "Reward/Amount"), "10");
    EXPECT_TRUE(Shown(&Row(0).claimButton->Object()));
    ASSERT_NE(Row(0).Marker(), nullptr);

    const Platform::CObject& wins = Row(1).Object();
    EXPECT_EQ(TextOf(wins, "Progress/Description"), "Win battles");
    EXPECT_EQ(TextOf(wins, "Progress/Value"), "2/3");
    EXPECT_NEAR(Row(1).progressImage.FillAmount(), 2.0f / 3.0f, 1e-5f);
    EXPECT_FALSE(Shown(&Row(1).claimButton->Object())) << "2 of 3 is not claimable";
    EXPECT_FALSE(Row(1).CanBeClaimed());
    EXPECT_NE(TextOf(menu.Object(), "Timer").find("New challenges in "), std::string::npos);
    EXPECT_TRUE(menu.IsTimerRunning());

    Claim(1);
    EXPECT_FALSE(Today()[1].RewardTaken()) << "an unfinished challenge pays nothing";
    EXPECT_TRUE(ads.sources.empty());
}

TEST_F(MenuDailyChallengesTest, TheFreeClaimPaysAtOnceAndTheDoubleOneAfterAWatchedAd)
{
    Open();
    const int before = Crystals();
    Claim(0);
    EXPECT_EQ(Crystals(), before + 10);
    EXPECT_TRUE(Today()[0].RewardTaken());
    EXPECT_TRUE(ads.sources.empty()) << "the first claim needs no ad";
    // After the free claim the row changes from its progress and plain reward to the double offer
    // with the ad icon, and the button stays for the second claim.
    EXPECT_TRUE(Shown(Row(0).doubleRewardWrapper));
    EXPECT_FALSE(Shown(Row(0).progressWrapper));
    EXPECT_TRUE(Shown(Row(0).adIconWrapper));
    EXPECT_FALSE(Shown(Row(0).rewardWrapper));
    EXPECT_TRUE(Shown(&Row(0).claimButton->Object()));

    Claim(0);
    ASSERT_EQ(ads.sources, std::vector<EAdSourceRewarded>{EAdSourceRewarded::DailyChallenges});
    Claim(0);
    EXPECT_EQ(ads.sources.size(), 1u) << "no second ad while one runs";
    EXPECT_EQ(Crystals(), before + 10) << "nothing before the ad has ended";
    ads.Finish();
    // The ad adds the reward once more, 10 on top of the 10 already paid, so the total is 20 and
    // not 30.
    EXPECT_EQ(Crystals(), before + 20);
    EXPECT_TRUE(Today()[0].DoubleRewardTaken());
    EXPECT_TRUE(Shown(Row(0).finishedRewardGraphics));
    EXPECT_TRUE(Shown(Row(0).progressWrapper));
    EXPECT_FALSE(Shown(&Row(0).claimButton->Object()));
    Claim(0);
    EXPECT_EQ(ads.sources.size(), 1u);
    // Each payment is reported once, with the flag telling the doubled part from the free one. The
    // presses that paid nothing must leave no entry.
    const std::vector<std::pair<EDailyChallenge, bool>> expected = {{EDailyChallenge::KillBosses, false},
                                                                    {EDailyChallenge::KillBosses, true}};
    EXPECT_EQ(claims, expected);
}

TEST_F(MenuDailyChallengesTest, AFailedAdLeavesTheDoubleOfferAsItWas)
{
    Open();
    Claim(0);
    // The balance is taken after the free claim, so it isolates what the failed ad might pay.
    const int before = Crystals();
    Claim(0);
    ads.Fail();
    EXPECT_EQ(Crystals(), before);
    EXPECT_FALSE(Today()[0].DoubleRewardTaken());
    EXPECT_TRUE(Shown(Row(0).doubleRewardWrapper));
    EXPECT_TRUE(Row(0).CanBeClaimed());
    Claim(0);
    EXPECT_EQ(ads.sources.size(), 2u) << "the offer can be taken again";
}

TEST_F(MenuDailyChallengesTest, AChallengeFinishedWhileClosedShowsItsButtonAtTheNextOpening)
{
    Open();
    menus->CloseAllMenus();
    Steps();
    EXPECT_FALSE(Menu<CMenuDailyChallenges>(EMenuId::DailyChallenge)->IsTimerRunning());
    // Progress reaches 3 of 3 while no menu is open to show it. The next opening must therefore
    // repaint the rows from the data, or the button and the marker would be missing.
    Today()[1].SetProgress(3);
    Open();
    EXPECT_TRUE(Shown(&Row(1).claimButton->Object()));
    EXPECT_NE(Row(1).Marker(), nullptr);
}
}  // namespace
}  // namespace PexoraTest
