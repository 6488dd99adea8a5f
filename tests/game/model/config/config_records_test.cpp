/*
 * Pins down the lookup and arithmetic rules of the config records by filling their fields by hand
 * and calling their getters, with no data files except the English text table. A pattern runs
 * through the lookups: the first matching entry wins, and a miss gives a default record, a null
 * pointer or a fallback amount, sometimes with a log line. Where logging matters, a log capture is
 * opened just before the calls it should observe, so the order of those calls is part of the test.
 */
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "engine/foundation/localisation/translation.h"
#include "game/model/config/config_arena.h"
#include "game/model/config/config_currency.h"
#include "game/model/config/config_daily_challenge.h"
#include "game/model/config/config_level_progression.h"
#include "game/model/config/config_new_location.h"
#include "game/model/config/config_offers.h"
#include "game/model/config/config_particles_amount.h"
#include "game/model/config/config_rate_us.h"
#include "game/model/config/config_remote.h"
#include "game/model/config/config_reward.h"
#include "game/model/config/config_shop.h"
#include "game/model/config/config_unit.h"
#include "game/model/config/config_upgrade.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace Pexora;

// Price grows in steps from level 1: base + increase * (level - 1), so level 3 costs 100 + 50 * 2
// = 200. Level 0 would come to 50 by that formula, which is why the base is a floor.
TEST(ConfigUpgradeTest, PriceAndValueFollowTheLevel)
{
    CConfigUpgrade upgrade;
    upgrade.priceBase = {ECurrency::HardCurrency, 100};
    upgrade.priceIncrease = 50;
    // levelIncrease is in percent: level 3 gives 5 * 3 / 100 = 0.15. The level is capped at
    // levelCount, so level 9 counts as 4 and gives 0.2.
    upgrade.levelIncrease = 5;
    upgrade.levelCount = 4;

    EXPECT_EQ(upgrade.GetPrice(1), (SCurrency{ECurrency::HardCurrency, 100}));
    EXPECT_EQ(upgrade.GetPrice(2).Value, 150);
    EXPECT_EQ(upgrade.GetPrice(3).Value, 200);
    EXPECT_EQ(upgrade.GetPrice(0).Value, 100);  // never below the base

    EXPECT_FLOAT_EQ(upgrade.GetValue(0), 0.0f);
    EXPECT_FLOAT_EQ(upgrade.GetValue(3), 0.15f);
    EXPECT_FLOAT_EQ(upgrade.GetValue(4), 0.2f);
    EXPECT_FLOAT_EQ(upgrade.GetValue(9), 0.2f);  // levels above the count add nothing
    EXPECT_FLOAT_EQ(upgrade.GetMultiplier(2), 1.1f);
    // The inverse is one minus the value, not the reciprocal: at level 2 it is 1 - 0.1 = 0.9,
    // where 1 / 1.1 would be about 0.909.
    EXPECT_FLOAT_EQ(upgrade.GetMultiplierInverse(2), 0.9f);
}

// The merge count doubles with each rank, since two units merge into one of the next: rank 1
// counts 1, rank 3 counts 4 and rank 20 counts 524288. The cast in the loop relies on the rank
// enumerators having the values 1 to 20.
TEST(ConfigUnitTest, MergeCountAndStatistics)
{
    CConfigUnit unit;
    unit.statistics = {{EStatistic::Attack, 7}, {EStatistic::Health, 40}, {EStatistic::Attack, 99}};
    for (int rank = 1; rank <= 20; ++rank)
    {
        unit.rank = static_cast<EUnitRank>(rank);
        EXPECT_EQ(unit.GetMergeCount(), 1 << (rank - 1));
    }
    EXPECT_EQ(unit.GetStatistic(EStatistic::Attack), (SStatistic{EStatistic::Attack, 7}));  // the first one
    EXPECT_EQ(unit.GetStatistic(EStatistic::None), SStatistic{});
    unit.statistics.clear();
    EXPECT_EQ(unit.GetStatistic(EStatistic::Health), SStatistic{});
}

// The prompt comes on the level after a boss, so 11 and 21 show it and 10 does not. Level 1 also
// leaves 1 when divided by ten, but no boss precedes it, so it shows only when listed.
TEST(ConfigRateUsTest, ShowsAfterBossLevelsAndAtListedLevels)
{
    CConfigRateUs rateUs;
    rateUs.showAtLevels = {4};
    EXPECT_TRUE(rateUs.ShouldShow(11));
    EXPECT_TRUE(rateUs.ShouldShow(21));
    EXPECT_TRUE(rateUs.ShouldShow(4));
    EXPECT_FALSE(rateUs.ShouldShow(10));
    EXPECT_FALSE(rateUs.ShouldShow(1));
    rateUs.showAtLevels = {1};
    EXPECT_TRUE(rateUs.ShouldShow(1));
}

// Both chances are upper bounds on the same draw, not separate widths. With 10 and 40, draws 1 to
// 10 are best, 11 to 40 are middle (30 draws, not 40) and the rest are lowest. Raising the best
// chance alone therefore shrinks the middle share.
TEST(ConfigAntForFreeTest, DrawsSplitIntoBestMiddleAndLowest)
{
    CConfigAntForFree config;
    config.bestRankChanceToDrop = 10;
    config.middleRankChanceToDrop = 40;
    using ERank = CConfigAntForFree::ERank;
    for (int draw = 1; draw <= CConfigAntForFree::maxChance; ++draw)
    {
        const ERank expected = draw <= 10 ? ERank::Best : draw <= 40 ? ERank::Middle : ERank::Lowest;
        EXPECT_EQ(config.RankForDraw(draw), expected) << draw;
    }
    // A fixed seed keeps the engine's sequence the same on each run, and the wide band checks the
    // rate rather than an exact count.
    std::mt19937 random(7);
    int best = 0;
    for (int i = 0; i < 1000; ++i)
        best += config.RollRank(random) == ERank::Best;
    EXPECT_GT(best, 50);
    EXPECT_LT(best, 150);
}

TEST(ConfigParticlesAmountTest, ScalesAmountsByTheirLevels)
{
    CConfigParticlesAmount config;
    // Each pair is a lower bound and its amount; the highest bound not above the input decides, so
    // 99 falls under bound 10 and gives 3. The second Coins entry would turn 0 into 99 if later
    // duplicates counted.
    config.amounts = {{EParticleModule::Crystals, {}},
                      {EParticleModule::Coins, {{0, 1}, {10, 3}, {100, 6}}},
                      {EParticleModule::Coins, {{0, 99}}}};
    EXPECT_EQ(config.Convert(0, EParticleModule::Coins), 1);
    EXPECT_EQ(config.Convert(10, EParticleModule::Coins), 3);
    EXPECT_EQ(config.Convert(99, EParticleModule::Coins), 3);
    EXPECT_EQ(config.Convert(5000, EParticleModule::Coins), 6);
    // No level fits: one particle per ten, rounded up.
    EXPECT_EQ(config.Convert(25, EParticleModule::Crystals), 3);
    // -5 lies below the lowest bound, 0, so the same fallback applies: -0.5 rounded up is 0, never
    // a negative particle count.
    EXPECT_EQ(config.Convert(-5, EParticleModule::Coins), 0);

    PexoraTest::CLogCapture log;
    // A module with no entry at all differs from one with an empty level list: it logs and gives
    // 1, where the per-ten fallback would give 3 for 25.
    EXPECT_EQ(config.Convert(25, EParticleModule::None), 1);
    EXPECT_EQ(log.Count("Levels of amount not found for particle module: None"), 1u);
}

TEST(ConfigShopTest, PacksAndTheirCurrencies)
{
    CConfigShop shop;
    shop.currencyPacks = {{EShopItem::SmallCrystalPack, 15}, {EShopItem::SmallCrystalPack, 99}};
    EXPECT_EQ(shop.GetCurrencyPack(EShopItem::SmallCrystalPack).CurrencyReward, 15);
    // A missing pack comes back as a default record with id None and reward 0, so callers have to
    // check the id or the amount instead of testing for null.
    EXPECT_EQ(shop.GetCurrencyPack(EShopItem::SmallCoinsPack).Id, EShopItem::None);
    EXPECT_EQ(shop.GetCurrencyPack(EShopItem::SmallCoinsPack).CurrencyReward, 0);
    EXPECT_EQ(CConfigShop::ShopItemToCurrencyId(EShopItem::SmallCoinsPack), ECurrency::SoftCurrency);
    EXPECT_EQ(CConfigShop::ShopItemToCurrencyId(EShopItem::SmallCrystalPack), ECurrency::HardCurrency);
    EXPECT_EQ(CConfigShop::ShopItemToCurrencyId(EShopItem::None), ECurrency::None);
}

// Levels 10 and 30 are boss levels without being listed; specialBossLevels adds to that rule. The
// bonus list is separate, so 7 is a bonus level and not a boss level.
TEST(ConfigLevelProgressionTest, BossAndBonusLevels)
{
    CConfigLevelProgression config;
    config.specialBossLevels = {5};
    config.specialBonuses = {7};
    EXPECT_TRUE(config.IsBossLevel(10));
    EXPECT_TRUE(config.IsBossLevel(30));
    EXPECT_TRUE(config.IsBossLevel(5));
    EXPECT_FALSE(config.IsBossLevel(7));
    EXPECT_TRUE(config.IsSpecialBonusLevel(7));
    EXPECT_FALSE(config.IsSpecialBonusLevel(10));
}

TEST(ConfigRecordsTest, SmallLookupsAndDefaults)
{
    CConfigNewLocation newLocation;
    newLocation.visuals = {{EArena::City, "City"}, {EArena::City, "Second"}};
    EXPECT_EQ(newLocation.GetLocationVisualData(EArena::City).Sprite, "City");
    EXPECT_EQ(newLocation.GetLocationVisualData(EArena::Sewer).Location, EArena::None);

    CConfigDailyChallenge challenge;
    challenge.requiredAmount = 7;
    EXPECT_EQ(challenge.GetRequiredAmount(), 7);
    EXPECT_EQ(challenge.Reward(), (SCurrency{ECurrency::HardCurrency, 10}));
    // requiredAmount is still 7 here, so the 3 comes from the CompleteAll id and overrides the
    // field.
    challenge.id = EDailyChallenge::CompleteAll;
    EXPECT_EQ(challenge.RequiredAmount(), 3);

    CConfigReward reward;
    // The argument is the player's best unit. An empty list gives None, the BestPlayerUnit entry
    // is swapped for the argument, and an ordinary entry is returned as it stands.
    EXPECT_EQ(reward.GetUnit(EUnit::Melee_05), EUnit::None);
    reward.units = {EUnit::Special_01_BestPlayerUnit, EUnit::Melee_02};
    EXPECT_EQ(reward.GetUnit(EUnit::Melee_05), EUnit::Melee_05);
    reward.units = {EUnit::Range_03};
    EXPECT_EQ(reward.GetUnit(EUnit::Melee_05), EUnit::Range_03);

    CConfigBonusIncome bonus;
    EXPECT_EQ(bonus.RewardValue(SCurrency{ECurrency::SoftCurrency, 150}), 750);

    EXPECT_EQ((SCurrency{ECurrency::SoftCurrency, 50}).ToString(), "SoftCurrency 50");
    // The hash mixes the amount with the currency's number times 397: 5 ^ 794 = 799.
    EXPECT_EQ(std::hash<SCurrency>{}(SCurrency{ECurrency::HardCurrency, 5}),
              static_cast<size_t>(5 ^ (2 * 397)));
}

// Every arena and upgrade shows its name (and an upgrade its description) from the shipped English table.
TEST(ConfigRecordsTest, ArenaAndUpgradeTextsComeFromTheEnglishTable)
{
    Platform::CWorld world;
    VelmoEngine::CTranslation* translation = VelmoEngine::CTranslation::Instance();
    translation->SetLanguage(std::string("en"));
    // A missing text is shown as its own key, so a non-empty result proves nothing by itself; the
    // text must also differ from the key.
    const auto expectText = [translation](const std::string& text, const std::string& key)
    {
        EXPECT_TRUE(translation->KeyExists(key)) << key;
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_NE(text, key);
    };
    for (const auto& entry : EnumEntries<EArena>())
        if (entry.Value != EArena::None)
        {
            CConfigArena arena;
            arena.id = entry.Value;
            expectText(arena.Name(), "Arena." + std::to_string(ToInt(entry.Value)) + ".Name");
        }
    for (const auto& entry : EnumEntries<EUpgrade>())
        if (entry.Value != EUpgrade::None)
        {
            CConfigUpgrade upgrade;
            upgrade.id = entry.Value;
            const std::string prefix = "Upgrade." + std::to_string(ToInt(entry.Value));
            expectText(upgrade.Name(), prefix + ".Name");
            expectText(upgrade.Description(), prefix + ".Description");
        }
    CConfigArena lavaLand;
    lavaLand.id = EArena::LavaLand;
    EXPECT_EQ(lavaLand.Name(), "Lava Land");
    CConfigUpgrade health;
    health.id = EUpgrade::UnitHealth;
    EXPECT_EQ(health.Name(), "Unit Health");
    // A record the table has no text for shows its key.
    CConfigUpgrade unknown;
    unknown.id = static_cast<EUpgrade>(99);
    EXPECT_EQ(unknown.Description(), "Upgrade.99.Description");
    // The translation is reached through a static Instance, so its object is removed while the
    // local world still exists.
    world.Destroy(&translation->Object());
}

TEST(ConfigCurrencyTest, ImageBySize)
{
    CConfigCurrency currency;
    currency.images = {{ECurrencySize::Medium, "medium"}, {ECurrencySize::Big, "big"}};
    // ASSERT ends the test on null, before the next line dereferences the pointer.
    ASSERT_NE(currency.GetImage(ECurrencySize::Big), nullptr);
    EXPECT_EQ(*currency.GetImage(ECurrencySize::Big), "big");

    PexoraTest::CLogCapture log;
    EXPECT_EQ(currency.GetImage(ECurrencySize::Small), nullptr);
    EXPECT_EQ(log.Count("Currency image not found for size: Small"), 1u);
}

TEST(ConfigRemoteTest, OverridesOnlyWhenEnabled)
{
    CConfigRemote remote;
    remote.overrides = {{"BannerAd", ERemoteConfigKey::BannerAd, "1"}};
    // One capture spans both halves, so the check for an empty log has to run before the override
    // is enabled and the missing key is asked for. While disabled, even a listed key gives null
    // without a log line.
    PexoraTest::CLogCapture log;
    EXPECT_EQ(remote.GetValue(ERemoteConfigKey::BannerAd), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    remote.isEnabled = true;
    const CRemoteConfigOverride* banner = remote.GetValue(ERemoteConfigKey::BannerAd);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->firebaseKey, "BannerAd");
    EXPECT_EQ(banner->value, "1");
    EXPECT_EQ(remote.GetValue(ERemoteConfigKey::InterestAd), nullptr);
    EXPECT_EQ(log.Count("Firebase remote config key InterestAd not found"), 1u);
}
}  // namespace
