/*
 * Runs the unlocked-unit popup inside a menu rig with fake ads and player data. Tests open it
 * through the menu manager, step the rig, press its buttons by invoking their click events, and
 * compare the result with the shipped unit and reward configs. Expected numbers are read from
 * those configs, so a change of balance does not break the tests.
 */
#include "game/interface/unlocked_unit/menu_unlocked_unit.h"

#include <gtest/gtest.h>

#include "game/interface/ui_number.h"
#include "game/interface/unlocked_unit/ui_statistic_increase.h"
#include "game/interface/widgets/ui_statistic.h"
#include "game/interface/widgets/ui_tier.h"
#include "platform/ui/clickable.h"
#include "platform/ui_render/placeholder_sprites.h"
#include "tests/game/interface/menu_test_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

class UnlockedUnitTest : public ::testing::Test
{
protected:
    UnlockedUnitTest() : rig({{"Menus/UnlockedUnit", EMenuId::UnlockedUnit}}) {}

    void SetUp() override
    {
        // The popup exists before it is opened, so its pointer and its badges can be collected
        // once and used throughout the test.
        popup = rig.menus->GetMenu<CMenuUnlockedUnit>(ToInt(EMenuId::UnlockedUnit));
        ASSERT_NE(popup, nullptr);
        popup->Object().GetComponentsInChildren(increases, true);
        ASSERT_EQ(increases.size(), 2u);
    }
    static int Statistic(EUnit unit, EStatistic type)
    {
        return ShippedResources().Units().GetConfig(unit)->GetStatistic(type).Value;
    }
    // The number the increase badge of that statistic shows.
    int IncreaseShown(EStatistic type) const
    {
        for (const CUiStatisticIncrease* increase : increases)
            if (increase->type == type)
                return increase->label->CurrentValue();
        // Stands for no badge of that statistic, so a missing badge shows up as a wrong number.
        return -1;
    }
    void ExpectShows(EUnit unit)
    {
        SCOPED_TRACE(EnumName(unit));
        EXPECT_EQ(popup->Unit(), unit);
        EXPECT_EQ(popup->icon.Sprite(),
                  Platform::SpriteIdOf(ShippedResources().Units().GetConfig(unit)->Image()));
        // The badges show the gain over the unit one enum value lower. Call this only with a unit
        // whose predecessor has a config, since both configs are dereferenced; Melee_05 is
        // measured against the value just before it.
        const EUnit lower = static_cast<EUnit>(ToInt(unit) - 1);
        for (const EStatistic type : {EStatistic::Attack, EStatistic::Health})
            EXPECT_EQ(IncreaseShown(type), Statistic(unit, type) - Statistic(lower, type)) << EnumName(type);
        EXPECT_EQ(popup->tier->label.Text(),
                  std::to_string(ToInt(ShippedResources().Units().GetConfig(unit)->Rank())));
    }

    CMenuTestRig rig;
    CMenuUnlockedUnit* popup = nullptr;
    std::vector<CUiStatisticIncrease*> increases;
};

TEST_F(UnlockedUnitTest, ANewKindOpensThePopupShowingItAndANewerOneReplacesItWithoutASecondOpening)
{
    rig.menus->OpenUnlockedUnit(EUnit::Melee_04);
    rig.Step();
    ASSERT_TRUE(popup->IsActive());
    ExpectShows(EUnit::Melee_04);

    rig.menus->OpenUnlockedUnit(EUnit::Melee_05);
    // Checked without a step in between: the open popup has to take the new unit within the call
    // itself.
    EXPECT_TRUE(rig.menus->QueuedActions().empty()) << "no second opening is queued";
    EXPECT_EQ(rig.menus->OpenedMenus().size(), 1u);
    ExpectShows(EUnit::Melee_05);
}

TEST_F(UnlockedUnitTest, TheRewardIsPaidOnceAfterAFinishedAdAndAFailedAdLeavesThePopupOpen)
{
    rig.menus->OpenUnlockedUnit(EUnit::Range_03);
    rig.Step();
    const SCurrencySerialized reward =
        ShippedResources().Rewards().GetConfig(EReward::UnlockedUnit)->Currencies().front();
    // Reads the player's balance afresh on each call, so the same lambda serves before and after
    // the ad.
    const auto total = [this, &reward] { return rig.playerData.Currency().GetCurrency(reward.Id).Value; };
    const int before = total();
    Platform::CClickable* claim =
        popup->Object().FindChild("Card/Claim")->GetComponent<Platform::CClickable>();

    claim->OnClick().Invoke();
    ASSERT_EQ(rig.ads.Sources, std::vector<EAdSourceRewarded>{EAdSourceRewarded::UnlockedUnit});
    claim->OnClick().Invoke();
    EXPECT_EQ(rig.ads.Sources.size(), 1u) << "no second ad while one runs";
    rig.ads.Fail();
    rig.Step();
    // A failed ad pays nothing and must also free the button, because the next click has to start
    // a new ad.
    EXPECT_EQ(total(), before);
    EXPECT_TRUE(popup->IsActive());

    claim->OnClick().Invoke();
    rig.ads.Finish();
    rig.Step(3);
    // An exact sum, so paying twice, or paying for the failed ad as well, would fail here.
    EXPECT_EQ(total(), before + reward.Value);
    EXPECT_FALSE(popup->IsActive());
}

TEST_F(UnlockedUnitTest, CloseLeavesWithoutAReward)
{
    rig.menus->OpenUnlockedUnit(EUnit::Melee_02);
    rig.Step();
    // Taken after the popup has opened, so only what closing does can change the balance.
    const int coins = rig.Coins();
    popup->Object().FindChild("Card/Close")->GetComponent<Platform::CClickable>()->OnClick().Invoke();
    rig.Step(3);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(rig.Coins(), coins);
    // Closing must not ask for an ad either, not just leave the coins alone.
    EXPECT_TRUE(rig.ads.Sources.empty());
}
}  // namespace
}  // namespace PexoraTest
