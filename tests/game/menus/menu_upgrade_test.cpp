/*
 * Tests how upgrade prices grow and how the upgrade menu shows and sells levels. The config gives
 * the price of a level, the menu's row shows the price of the next one, and BuyUpgrade takes the
 * currency, raises the level and counts towards the daily challenge. The menu tests set balance
 * and level in the player data first, open the menu, buy, and then check data and row together. A
 * refused purchase must leave balance, level and challenge untouched.
 */
#include "game/menus/upgrades/menu_upgrade.h"

#include "game/menus/upgrades/menu_upgrade_item.h"
#include "game/model/config/config_upgrade.h"
#include "platform/ui/canvas_group.h"
#include "tests/game/menus/menus_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

// Offline earnings: 20 crystals for level 1, 10 more for each further level, 10 levels.
constexpr EUpgrade kUpgrade = EUpgrade::OfflineEarnings;

class MenuUpgradeTest : public MenusTest
{
protected:
    CMenuUpgrade& Open()
    {
        menus->OpenUpgrade();
        Steps();
        CMenuUpgrade* menu = Menu<CMenuUpgrade>(EMenuId::Upgrade);
        EXPECT_TRUE(menu != nullptr && menu->IsActive());
        return *menu;
    }
    CMenuUpgradeItem& Row() { return *Menu<CMenuUpgrade>(EMenuId::Upgrade)->Item(kUpgrade); }
    int Level() const { return data.Upgrades().GetUpgrade(kUpgrade).Level; }
    int Crystals() const { return data.Currency().GetCurrency(ECurrency::HardCurrency).Value; }
    // Raises the level directly in the data, without paying and without challenge points. It can
    // only go up: a target below the current level changes nothing.
    void SetLevel(int level)
    {
        while (Level() < level)
            data.Upgrades().IncreaseLevel(kUpgrade);
    }
    int UpgradePoints() const { return data.Challenges().DailyChallenges()[0].CurrentProgress(); }
    void SetUp() override
    {
        MenusTest::SetUp();
        // The Upgrade challenge comes first because UpgradePoints reads entry 0.
        data.Challenges().GenerateNew(
            std::vector<EDailyChallenge>{EDailyChallenge::Upgrade, EDailyChallenge::KillBosses,
                                         EDailyChallenge::WinBattles, EDailyChallenge::WatchAds});
        challenges->CacheChallenges();
    }
};

TEST(ConfigUpgradeTest, EachLevelCostsTheBaseAndTheIncreaseForEveryLevelAfterTheFirst)
{
    CConfigUpgrade config;
    config.priceBase = {ECurrency::HardCurrency, 100};
    config.priceIncrease = 50;
    config.levelCount = 3;
    // The price is 100 + 50 × (level - 1), so level 3 costs 200. The level is the one being
    // bought, not the one already held.
    const std::pair<int, int> prices[] = {{1, 100}, {2, 150}, {3, 200}};
    for (const auto& [level, price] : prices)
        EXPECT_EQ(config.GetPrice(level), (SCurrency{ECurrency::HardCurrency, price})) << "level " << level;
    EXPECT_FALSE(config.IsMaxLevel(2));
    EXPECT_TRUE(config.IsMaxLevel(3));
    EXPECT_TRUE(config.IsMaxLevel(4)) << "a save past the last level has nothing left to buy either";
}

TEST_F(MenuUpgradeTest, EveryOfferedUpgradeHasARowWithItsNameAndTheNextLevelsPrice)
{
    CMenuUpgrade& menu = Open();
    size_t offered = 0;
    for (const CConfigUpgrade* config : ShippedResources().Upgrades().GetAllConfigs())
        offered += !config->Ignore();
    EXPECT_EQ(menu.Items().size(), offered);
    EXPECT_EQ(Row().labelName.Text(), "Offline Earnings");
    // The left number is the level already held: at level 0 the row shows 20, the price of level
    // 1. Keep the cases in rising order, since SetLevel cannot go back down.
    const std::pair<int, const char*> rows[] = {{0, "20"}, {1, "30"}, {2, "40"}};
    for (const auto& [level, price] : rows)
    {
        SetLevel(level);
        // The level was raised without the menu, so the row has to be filled again by hand.
        Row().InitData(data.Upgrades().GetUpgrade(kUpgrade));
        EXPECT_EQ(Row().labelPrice.Text(), price) << "level " << level;
    }
    // Two of the ten levels are held after the last case.
    EXPECT_EQ(Row().labelProgress.Text(), "20%");
}

TEST_F(MenuUpgradeTest, BuyingSpendsThePriceRaisesTheLevelAndCountsForTheDailyChallenge)
{
    // Adding the difference gives exactly 100 crystals whatever the player starts with, and it is
    // done before the opening so that the badge reflects it.
    data.Currency().AddCurrency(ECurrency::HardCurrency, 100 - Crystals());
    CMenuUpgrade& menu = Open();
    EXPECT_NE(Row().Marker(), nullptr) << "affordable: a green badge";
    menu.BuyUpgrade(kUpgrade);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Crystals(), 80);
    EXPECT_EQ(UpgradePoints(), 1);
    // The row is repainted by the purchase itself; it now shows the price of level 2.
    EXPECT_EQ(Row().labelPrice.Text(), "30");
    EXPECT_EQ(Row().labelProgress.Text(), "10%");
}

TEST_F(MenuUpgradeTest, TooFewOfThePriceCurrencyRefusesAndNamesThatCurrency)
{
    // One crystal short of the 20 that level 1 costs.
    data.Currency().AddCurrency(ECurrency::HardCurrency, 19 - Crystals());
    // Plenty of coins, so the test fails if the menu checks or names the wrong currency.
    data.Currency().AddCurrency(ECurrency::SoftCurrency, 1'000'000);
    CMenuUpgrade& menu = Open();
    EXPECT_EQ(Row().Marker(), nullptr);
    menu.BuyUpgrade(kUpgrade);
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Crystals(), 19);
    EXPECT_EQ(UpgradePoints(), 0);
    EXPECT_EQ(tooltip->tooltipText.Text(), "Not enough crystals!");
    EXPECT_STREQ(CMenuUpgrade::NotEnoughCurrencyKey(ECurrency::SoftCurrency), "Generic.NotEnoughCoins");
    EXPECT_STREQ(CMenuUpgrade::NotEnoughCurrencyKey(ECurrency::HardCurrency), "Generic.NotEnoughCrystals");
}

TEST_F(MenuUpgradeTest, AtTheLastLevelTheOverlayCoversTheRowAndNothingMoreIsBought)
{
    const CConfigUpgrade* config = ShippedResources().Upgrades().GetConfig(kUpgrade);
    ASSERT_NE(config, nullptr);
    // Takes the last level from the config, so the test holds if the number of levels changes.
    SetLevel(config->LevelCount());
    // Crystals are plentiful, which leaves the reached maximum as the reason for the refusal.
    data.Currency().AddCurrency(ECurrency::HardCurrency, 1'000'000);
    CMenuUpgrade& menu = Open();
    EXPECT_TRUE(Row().IsOverlayShown());
    EXPECT_EQ(Row().overlay->Alpha(), 1.0f);
    EXPECT_EQ(Row().Marker(), nullptr);
    EXPECT_EQ(Row().labelProgress.Text(), "100%");

    const int crystals = Crystals();
    menu.BuyUpgrade(kUpgrade);
    EXPECT_EQ(Level(), config->LevelCount());
    EXPECT_EQ(Crystals(), crystals);
    EXPECT_EQ(UpgradePoints(), 0);
}
}  // namespace
}  // namespace PexoraTest
