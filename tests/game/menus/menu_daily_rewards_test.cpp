#include "game/menus/daily_rewards/menu_daily_rewards.h"

#include "game/interface/buttons/on_click_action_button.h"
#include "game/menus/daily_rewards/menu_daily_rewards_highlight.h"
#include "game/menus/daily_rewards/menu_daily_rewards_template.h"
#include "platform/ui/clickable.h"
#include "tests/game/menus/menus_clock.h"
#include "tests/game/menus/menus_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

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
    static void Press(COnClickActionButton* button) { button->Button()->OnClick().Invoke(); }
    bool Offered() const { return CDailyRewardCalendar::IsOffered(data, ShippedResources()); }
    int Coins() const { return data.Currency().GetCurrency(ECurrency::SoftCurrency).Value; }
    // Fills the board and inventory until exactly `room` more units fit.
    void LeaveRoomFor(int room)
    {
        for (int guard = 0; guard < 100 && data.Units().CanAddUnit(room + 1, false); ++guard)
            if (!data.Units().AddUnit(EUnit::Melee_01))
                data.Units().AddUnitIntoInventory(EUnit::Melee_01);
        ASSERT_TRUE(data.Units().CanAddUnit(room, false));
        ASSERT_FALSE(data.Units().CanAddUnit(room + 1, false));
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
    Press(menu.claimButton);
    EXPECT_EQ(data.Other().LastClaimedDailyReward(), 1) << "one claim a day";

    Steps(static_cast<int>(CMenuDailyRewards::kCloseDelaySeconds / kFrameSeconds) + 5);
    EXPECT_FALSE(menu.IsActive()) << "it closes itself 2 s later";

    EXPECT_FALSE(Offered());
    Open();
    EXPECT_FALSE(menu.AreButtonsShown()) << "opened again the same day, nothing to claim";
    Press(menu.doubleClaimButton);
    EXPECT_TRUE(ads.sources.empty());
    Close();

    clock.SetTimeOfDay(0);
    clock.Advance(CTime::kSecondsPerDay);
    EXPECT_TRUE(Offered());
    Open();
    EXPECT_EQ(menu.ActiveReward(), EDailyReward::Day2);
    EXPECT_TRUE(menu.AreButtonsShown());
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
    EXPECT_EQ(data.Other().LastClaimedDailyReward(), 0);
    EXPECT_TRUE(menu.AreButtonsShown());

    Press(menu.doubleClaimButton);
    ads.Finish();
    EXPECT_EQ(Coins(), before + 2 * kDayOneCoins);
    EXPECT_EQ(data.Other().LastClaimedDailyReward(), 1);
}

TEST_F(MenuDailyRewardsTest, AUnitDayNeedsRoomForOneUnitAndItsDoubleClaimRoomForTwo)
{
    data.Other().SetLastClaimedDailyReward(kUnitDay - 1, CTime::GetDay() - 1);
    const struct
    {
        int Room;
        bool Offered;
        bool ClaimPays;
        bool DoubleAsksAd;
    } cases[] = {{0, false, false, false}, {1, true, true, false}, {2, true, true, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Room);
        data.Units().Deserialize({});
        LeaveRoomFor(c.Room);
        EXPECT_EQ(Offered(), c.Offered);
        CMenuDailyRewards& menu = Open();
        EXPECT_EQ(ToInt(menu.ActiveReward()), kUnitDay);
        refusals.clear();
        Press(menu.doubleClaimButton);
        EXPECT_EQ(ads.sources.size(), c.DoubleAsksAd ? 1u : 0u) << "the room is checked before the ad";
        EXPECT_EQ(refusals.empty(), c.DoubleAsksAd);
        if (c.DoubleAsksAd)
            ads.Fail();
        ads.sources.clear();
        Press(menu.claimButton);
        EXPECT_EQ(data.Other().LastClaimedDailyReward(), c.ClaimPays ? kUnitDay : kUnitDay - 1);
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
    data.Other().SetLastClaimedDailyReward(CDailyRewardCalendar::LastDay, CTime::GetDay() - 5);
    EXPECT_FALSE(Offered());
}
}  // namespace
}  // namespace PexoraTest
