/*
 * Tests the main panel's tab bar: the spacing of its buttons, which one is selected and what their
 * badges count. Buttons are reached by tab number, so the first panel test fixes their order and
 * the others build on it. Selection is driven directly on the panel and also through the menu
 * manager's calls that open a tab. Badges are compared with counts set up in the player data,
 * which the open panel reads again as frames run.
 */
#include "game/menus/main_panel/menu_main_panel.h"

#include "game/menus/main_panel/menu_main_panel_buttons.h"
#include "platform/ui/clickable.h"
#include "tests/game/menus/menus_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

// Five buttons 190 wide: the room they leave is shared by the four gaps, never below 0 or above 50.
TEST(MenuMainPanelSpacingTest, SharesTheRoomLeftAmongTheGapsWithinItsLimits)
{
    const struct
    {
        float CanvasWidth;
        // Five buttons take 950. At 1030 the 80 left over are split among four gaps, 20 each; at
        // 1150 the 200 give exactly 50. At 1500 the share would be 137.5 and is cut to 50, and at
        // 900 it would be negative and becomes 0.
        float Expected;
    } cases[] = {{900.0f, 0.0f}, {950.0f, 0.0f}, {1030.0f, 20.0f}, {1150.0f, 50.0f}, {1500.0f, 50.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(CMenuMainPanel::ComputeSpacing(c.CanvasWidth, 190.0f, 5), c.Expected)
            << c.CanvasWidth;
    // With a single button there are no gaps to divide by, so the result must be 0 although 810 is
    // left over.
    EXPECT_FLOAT_EQ(CMenuMainPanel::ComputeSpacing(1000.0f, 190.0f, 1), 0.0f) << "one button has no gap";
}

class MenuMainPanelTest : public MenusTest
{
protected:
    // Can be used before OpenPanel, because the panel object already exists while it is hidden.
    CMenuMainPanel& Panel() { return *Menu<CMenuMainPanel>(EMenuId::MainPanel); }
    // Uses the tab's number as an index, which holds as long as the panel lists its buttons in
    // enum order.
    CMenuMainPanelButtonBase& Button(EMainPanelTab tab)
    {
        return *Panel().Buttons()[static_cast<size_t>(ToInt(tab))];
    }
    void OpenPanel()
    {
        menus->OpenMenu(ToInt(EMenuId::MainPanel), {}, {}, false, std::nullopt);
        Steps();
    }
    // The button must have a marker, as the pointer is followed without a check. Tests that expect
    // no badge compare Marker() with null instead.
    static const std::string& Badge(const CMenuMainPanelButtonBase& button)
    {
        return button.Marker()->Object().FindChild("Number")->GetComponent<Platform::CText>()->Text();
    }
};

TEST_F(MenuMainPanelTest, TheButtonsAreInTabOrderAndOneIsSelectedAtATime)
{
    ASSERT_EQ(Panel().Buttons().size(), 5u);
    EXPECT_NE(dynamic_cast<CMenuMainPanelButtonShop*>(&Button(EMainPanelTab::Shop)), nullptr);
    EXPECT_NE(dynamic_cast<CMenuMainPanelButtonBattle*>(&Button(EMainPanelTab::World)), nullptr);
    EXPECT_NE(dynamic_cast<CMenuMainPanelButtonDaily*>(&Button(EMainPanelTab::DailyChallenges)), nullptr);
    for (const CMenuMainPanelButtonBase* button : Panel().Buttons())
        EXPECT_FALSE(button->IsSelected());

    Panel().SetButtonSelected(ToInt(EMainPanelTab::World));
    Panel().SetButtonSelected(ToInt(EMainPanelTab::DailyChallenges));
    // 5 and -1 lie just outside the five tabs. Both must be ignored and must not clear the
    // selection made before them.
    Panel().SetButtonSelected(5);
    Panel().SetButtonSelected(-1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Panel().Buttons()[static_cast<size_t>(i)]->IsSelected(),
                  i == ToInt(EMainPanelTab::DailyChallenges))
            << i;
    EXPECT_FALSE(Button(EMainPanelTab::DailyChallenges).actionButton->Interactable())
        << "the open tab cannot be pressed";
    EXPECT_TRUE(Button(EMainPanelTab::World).actionButton->Interactable());
}

// The panel is made hidden; its row is laid out before any frame shows it.
TEST_F(MenuMainPanelTest, TheButtonsStandApartInTabOrderFromTheFirstOpening)
{
    OpenPanel();
    // Starts far to the left so that the first button passes whatever its position.
    float previous = -1e9f;
    for (int i = 0; i < 5; ++i)
    {
        const Platform::CRectTransform& rect = Panel().Buttons()[static_cast<size_t>(i)]->RectTransform();
        const float centre = (rect.LocalToScreen() * glm::vec4(rect.Rect().Center(), 0.0f, 1.0f)).x;
        // Each centre must lie more than half a button width beyond the last. Buttons that had not
        // been laid out would share one place and fail at the second one.
        EXPECT_GT(centre, previous + rect.Size().x * 0.5f) << "button " << i << " stands right of the last";
        previous = centre;
    }
}

TEST_F(MenuMainPanelTest, TheManagersTabCallsSelectTheirButtons)
{
    OpenPanel();
    menus->OpenDailyChallenges();
    Steps();
    EXPECT_TRUE(Button(EMainPanelTab::DailyChallenges).IsSelected());
    menus->OpenWorld(false);
    Steps();
    EXPECT_TRUE(Button(EMainPanelTab::World).IsSelected());
    EXPECT_FALSE(Button(EMainPanelTab::DailyChallenges).IsSelected());
    EXPECT_TRUE(Panel().IsActive()) << "the panel stays open across its tabs";
}

TEST_F(MenuMainPanelTest, BadgesCountClaimableChallengesFreePacksAndAffordableUpgrades)
{
    // The reference is to the list itself, so it stays good when GenerateNew fills it with the
    // four challenges. Here Upgrade is at index 1 and WinBattles at index 2.
    std::vector<CDailyChallenge>& today = data.Challenges().DailyChallenges();
    const std::vector<EDailyChallenge> ids = {EDailyChallenge::KillBosses, EDailyChallenge::Upgrade,
                                              EDailyChallenge::WinBattles, EDailyChallenge::WatchAds};
    data.Challenges().GenerateNew(ids);
    today[0].SetProgress(1);  // KillBosses needs 1
    today[1].SetProgress(1);  // Upgrade needs 1, but is claimed
    today[1].SetRewardTaken();
    today[2].SetProgress(2);  // WinBattles needs 3
    // One free pack is used up, which leaves the small crystals pack as the single one that the
    // shop badge counts.
    data.Ads()[EAdSourceRewarded::SmallCoinsPack].SetRewardIsTaken();
    data.Currency().AddCurrency(ECurrency::HardCurrency, 1'000'000);
    OpenPanel();

    EXPECT_EQ(Badge(Button(EMainPanelTab::DailyChallenges)), "1");
    EXPECT_EQ(Badge(Button(EMainPanelTab::Shop)), "1");
    EXPECT_EQ(Button(EMainPanelTab::Upgrades).Marker() != nullptr, true);
    // The expected number comes from the same counting function, so changed prices don't break the
    // test. The check against "0" below keeps it from passing with nothing to count.
    EXPECT_EQ(Badge(Button(EMainPanelTab::Upgrades)),
              std::to_string(CMenuMainPanelButtonUpgrades::CountAffordable(data, ShippedResources())));
    EXPECT_NE(Badge(Button(EMainPanelTab::Upgrades)), "0");
    EXPECT_EQ(Button(EMainPanelTab::World).Marker(), nullptr);
    EXPECT_EQ(Button(EMainPanelTab::Collections).Marker(), nullptr);

    // The third challenge reaches 3 of 3 while the panel is open, and one frame is enough for the
    // badge to go from 1 to 2.
    today[2].SetProgress(3);
    Steps(1);
    EXPECT_EQ(Badge(Button(EMainPanelTab::DailyChallenges)), "2") << "the badge polls its count";

    // The last free pack is taken just before closing. The marker is gone once the panel has
    // closed, and opening again must not bring it back, since the count is now zero.
    data.Ads()[EAdSourceRewarded::SmallCrystalsPack].SetRewardIsTaken();
    menus->CloseMenu(ToInt(EMenuId::MainPanel));
    Steps();
    EXPECT_EQ(Button(EMainPanelTab::Shop).Marker(), nullptr) << "the badge goes back with the closing";
    OpenPanel();
    EXPECT_EQ(Button(EMainPanelTab::Shop).Marker(), nullptr) << "no free pack is left";
}

TEST_F(MenuMainPanelTest, AnUpgradeAtItsLastLevelOrTooDearNeverCounts)
{
    EXPECT_EQ(CMenuMainPanelButtonUpgrades::CountAffordable(data, ShippedResources()), 0)
        << "a new player has too few crystals";
    data.Currency().AddCurrency(ECurrency::HardCurrency, 1'000'000);
    // The count with plenty of crystals is the baseline. Buying is done through IncreaseLevel on
    // the data, so the later counts change because of levels and not because crystals were spent.
    const int affordable = CMenuMainPanelButtonUpgrades::CountAffordable(data, ShippedResources());
    const CConfigUpgrade* first = nullptr;
    for (const CConfigUpgrade* config : ShippedResources().Upgrades().GetAllConfigs())
        if (!config->Ignore())
        {
            // Picks an upgrade that isn't ignored, since raising an ignored one could not be
            // expected to lower the count.
            first = config;
            break;
        }
    ASSERT_NE(first, nullptr);
    // Raises the level until it equals LevelCount, the point where nothing is left to buy, so
    // exactly one upgrade drops out of the count.
    while (data.Upgrades().GetUpgrade(first->Id()).Level < first->LevelCount())
        data.Upgrades().IncreaseLevel(first->Id());
    EXPECT_EQ(CMenuMainPanelButtonUpgrades::CountAffordable(data, ShippedResources()), affordable - 1);
    // A save may hold a level past the last one (a designer lowered it): still nothing to buy.
    data.Upgrades().IncreaseLevel(first->Id());
    // The level is now LevelCount + 1, so a test for equality with the last level would let the
    // upgrade back into the count.
    EXPECT_EQ(CMenuMainPanelButtonUpgrades::CountAffordable(data, ShippedResources()), affordable - 1);
}
}  // namespace
}  // namespace PexoraTest
