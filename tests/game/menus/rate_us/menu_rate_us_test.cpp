/*
 * Follows the reward for rating the game: tap Rate, leave for the store, come back, and get
 * crystals if enough time has passed. Time away is simulated by moving the fake wall clock between
 * losing and regaining the focus, while the popup's own closing delay runs on stepped frames. The
 * checks read the crystals, the stored flags, the analytics events and the opened pages.
 */
#include "game/menus/rate_us/menu_rate_us.h"

#include "engine/presentation/widgets/multi_image_base.h"
#include "game/menus/rate_us/menu_rate_us_button.h"
#include "tests/game/menus/popups_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

class MenuRateUsTest : public PopupsTest
{
protected:
    // The config pays 25 crystals for at least 5 s in the store.
    static constexpr int kReward = 25;
    // Thirty frames are 1.5 s, which is past the one second the popup waits before it closes.
    static constexpr int kFramesPastCloseDelay = 30;

    CMenuRateUs& Open()
    {
        menus->OpenRateUsMenu();
        Steps();
        CMenuRateUs* menu = Menu<CMenuRateUs>(EMenuId::RateUs);
        EXPECT_TRUE(menu != nullptr && menu->IsActive());
        return *menu;
    }
    // A tap on Rate, then the player comes back to the game that many seconds later.
    void RateAndReturnAfter(CMenuRateUs& menu, int64_t seconds)
    {
        // The order is that of a real trip: the tap comes first, and the clock moves while the
        // game has no focus. Just one frame is stepped at the end, so the closing delay has hardly
        // begun when the caller checks.
        Click(menu.Object(), "Panel/RateButton/Button");
        world.SendAppFocus(false);
        clock.Advance(seconds);
        world.SendAppFocus(true);
        Steps(1);
    }
    int Crystals() const { return data.Currency().GetCurrency(ECurrency::HardCurrency).Value; }
};

TEST_F(MenuRateUsTest, ComingBackTooSoonPaysNothingAndLongEnoughPaysOnceAndCloses)
{
    const int before = Crystals();
    CMenuRateUs& menu = Open();
    EXPECT_TRUE(data.Other().RateUsSeen()) << "seen at the level it opened at";

    // Four seconds are under the five needed: the store page has opened, but there are no
    // crystals, no event, and the popup stays.
    RateAndReturnAfter(menu, 4);
    EXPECT_EQ(Crystals(), before);
    EXPECT_TRUE(Events.empty());
    EXPECT_TRUE(menu.IsActive());
    ASSERT_EQ(urls.Opened().size(), 1u);

    // Six seconds after a new tap are enough, so a visit that was too short doesn't use up the
    // reward.
    RateAndReturnAfter(menu, 6);
    EXPECT_EQ(Crystals(), before + kReward);
    EXPECT_EQ(Events, std::vector<std::string>{"RateUs"});
    EXPECT_TRUE(data.Other().RateUsDone());
    EXPECT_EQ(menu.rateUsButton->ClickTime(), 0) << "the paid tap is used up";
    EXPECT_TRUE(menu.IsActive()) << "it closes a second later";

    // Back to the store and back again before the popup has gone: paid already, so nothing more.
    RateAndReturnAfter(menu, 10);
    EXPECT_EQ(Crystals(), before + kReward);
    EXPECT_EQ(Events.size(), 1u);

    Steps(kFramesPastCloseDelay);
    EXPECT_FALSE(menu.IsActive());
}

TEST_F(MenuRateUsTest, APlayerWhoRatedInAnEarlierRunIsNotPaidAgain)
{
    // The flag is set before the popup opens. Sixty seconds away are far more than needed, so the
    // earlier rating is what stops the payment.
    data.Other().SetPlayerHasRated();
    const int before = Crystals();
    CMenuRateUs& menu = Open();
    RateAndReturnAfter(menu, 60);
    EXPECT_EQ(Crystals(), before);
    EXPECT_TRUE(Events.empty());
}

TEST_F(MenuRateUsTest, TheRewardShowsItsAmountAndTheCrystalPicture)
{
    CMenuRateUs& menu = Open();
    EXPECT_EQ(TextOf(menu.Object(), "Panel/Reward/Value"), "+" + std::to_string(kReward));
    EXPECT_EQ(menu.rewardImage->ActiveIndex(), CMenuRateUs::kCrystalsImage);
}
}  // namespace
}  // namespace PexoraTest
