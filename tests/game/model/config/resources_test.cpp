/*
 * Loads the shipped configs through CResources and checks that the tables agree with each other:
 * merge chains, boss levels, arenas and fixed line-ups. The suite loads the data once into static
 * members, and its tests only read from them. Two tests stand outside the fixture: one loads the
 * configs that have their own Instance, and the other feeds Init a reader that finds no file. Many
 * numbers here are facts about the data, so a change to the configs can need a change here as
 * well.
 */
#include <gtest/gtest.h>

#include "game/model/config/config_build_debug.h"
#include "game/model/config/config_particles_amount.h"
#include "game/model/config/config_remote.h"
#include "game/model/config/resources.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace Pexora;

// The shipped designer data, loaded once for the suite.
class ShippedResourcesTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. The result is only stored here; SetUp checks
    // it for each test.
    static void SetUpTestSuite()
    {
        world = new Platform::CWorld();
        resources = world->CreateObject("Resources").AddComponent<CResources>();
        result = resources->Init();
    }
    // The resources component belongs to the world and goes with it, so its pointer is cleared too
    // instead of being left dangling.
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
        resources = nullptr;
    }
    // A failed load ends each test before its body runs and prints the loader's message, so no
    // test goes on to query tables that were not filled.
    void SetUp() override { ASSERT_TRUE(result.IsOk()) << result.Message; }

    static inline Platform::CWorld* world = nullptr;
    static inline CResources* resources = nullptr;
    static inline SConfigLoadResult result;
};

// Exact counts catch a record that is dropped or added by accident; a deliberate change to the
// data has to update the number here.
TEST_F(ShippedResourcesTest, EveryTableIsFilled)
{
    EXPECT_EQ(resources->Scenes().GetAllConfigs().size(), 4u);
    EXPECT_EQ(resources->GameSystems().GetConfig(EGameSystemType::Arena)->Scenes().front()->SceneName(),
              "Arena");
    EXPECT_EQ(resources->Currencies().GetAllConfigs().size(), 2u);
    EXPECT_EQ(resources->Arenas().GetAllConfigs().size(), 6u);
    EXPECT_EQ(resources->Units().GetAllConfigs().size(), 51u);
    EXPECT_EQ(resources->Statistics().GetAllConfigs().size(), 2u);
    EXPECT_EQ(resources->ParticleSystems().GetAllConfigs().size(), 4u);
    EXPECT_EQ(resources->UnitTypes().GetAllConfigs().size(), 3u);
    EXPECT_NE(resources->AudioClips().GetConfig(EAudio::Whoosh), nullptr);
    EXPECT_EQ(resources->Projectiles().GetAllConfigs().size(), 18u);
    // The wheels are checked one by one, since each must offer six multipliers whatever the number
    // of wheels.
    for (const CConfigArenaWheel* wheel : resources->ArenaWheels().GetAllConfigs())
        EXPECT_EQ(wheel->Multipliers().size(), 6u);
    EXPECT_NE(resources->Rewards().GetConfig(EReward::NoAds), nullptr);
    EXPECT_EQ(resources->Bosses().GetAllConfigs().size(), 11u);
    EXPECT_EQ(resources->Worlds().GetAllConfigs().size(), 6u);
    EXPECT_EQ(resources->Upgrades().GetAllConfigs().size(), 7u);
    EXPECT_EQ(resources->DailyChallenges().GetAllConfigs().size(), 11u);
    EXPECT_EQ(resources->DailyRewards().GetAllConfigs().size(), 7u);
}

// Melee and Range each form one chain of 20 units: every unit merges into the next rank, and the
// last merges into None.
TEST_F(ShippedResourcesTest, UnitsByTypeAndRankMergeIntoTheNextRank)
{
    for (EUnitType type : {EUnitType::Melee, EUnitType::Range})
    {
        // Neighbours are compared by position, so the list has to be sorted by id; table order
        // need not follow the chain.
        const auto units = resources->Units().GetAllConfigs(type, true);
        ASSERT_EQ(units.size(), 20u);
        // Written as i + 1 < size because size() is unsigned: size() - 1 would wrap around on an
        // empty list. With 20 units the last pair compared is 18 and 19.
        for (size_t i = 0; i + 1 < units.size(); ++i)
        {
            EXPECT_EQ(units[i]->MergeUnit(), units[i + 1]->Id());
            // A merged unit is stronger than either half.
            EXPECT_GT(units[i + 1]->GetStatistic(EStatistic::Health).Value,
                      units[i]->GetStatistic(EStatistic::Health).Value);
            EXPECT_GT(units[i + 1]->GetStatistic(EStatistic::Attack).Value,
                      units[i]->GetStatistic(EStatistic::Attack).Value);
        }
        EXPECT_EQ(units.back()->MergeUnit(), EUnit::None);
    }
    EXPECT_EQ(resources->Units().GetConfig(EUnitType::Melee, EUnitRank::Rank_01)->Id(), EUnit::Melee_01);
    EXPECT_EQ(resources->Units().GetConfig(EUnitType::Range, EUnitRank::Rank_01)->Id(), EUnit::Range_01);
    EXPECT_EQ(resources->Units().GetConfig(EUnitType::Range, EUnitRank::Rank_20)->Id(), EUnit::Range_20);
}

TEST_F(ShippedResourcesTest, BossesAndArenasFollowThePlayerLevel)
{
    EXPECT_EQ(resources->Bosses().GetConfig(5)->Id(), EUnit::Boss_Tutorial_HornedDevil);
    EXPECT_EQ(resources->Bosses().GetConfig(10)->Id(), EUnit::Boss_01_Spider);
    EXPECT_EQ(resources->Bosses().GetConfig(100)->Id(), EUnit::Boss_10_Dragon);
    // Level 11 comes right after a boss level and has no boss, which shows that the lookup does
    // not round down.
    EXPECT_EQ(resources->Bosses().GetConfig(11), nullptr);
    EXPECT_EQ(resources->Bosses().GetAllConfigsSorted().front()->Id(), EUnit::Boss_Tutorial_HornedDevil);
    // Boss levels are the levels the world strip marks.
    for (const CConfigBoss* boss : resources->Bosses().GetAllConfigs())
        EXPECT_TRUE(resources->LevelProgression().IsBossLevel(boss->Level())) << boss->Level();

    // The pairs sit on the borders: Garden still holds at 10 and City begins at 11. Level 500
    // checks that the last arena has no upper end.
    const std::pair<int, EArena> arenaOfLevel[] = {{1, EArena::Garden},    {10, EArena::Garden},
                                                   {11, EArena::City},     {35, EArena::Excavations},
                                                   {51, EArena::LavaLand}, {500, EArena::LavaLand}};
    for (const auto& [level, arena] : arenaOfLevel)
        EXPECT_EQ(resources->Arenas().GetConfig(level)->Id(), arena) << level;
}

TEST_F(ShippedResourcesTest, FixedLineUpsLeaveBossLevelsToTheirBosses)
{
    ASSERT_NE(resources->Levels().GetConfig(1), nullptr);
    EXPECT_EQ(resources->Levels().GetConfig(1)->Units().size(), 1u);  // the first battle is one against one
    // A boss level must have no fixed line-up, so the null expected here is the correct answer and
    // not a gap in the data.
    for (const CConfigBoss* boss : resources->Bosses().GetAllConfigs())
        EXPECT_EQ(resources->Levels().GetConfig(boss->Level()), nullptr) << boss->Level();
    for (const CConfigLevel* level : resources->Levels().GetAllConfigs())
        EXPECT_LE(level->Units().size(), 12u);  // the enemy half of the 4 x 6 board
}

TEST_F(ShippedResourcesTest, FeatureConfigsKeepTheirDefaults)
{
    EXPECT_EQ(resources->BonusIncome().UnlockLevel(), 5);
    EXPECT_EQ(resources->BonusIncome().TimeIntervalInSeconds(), 300);
    EXPECT_EQ(resources->SupportPack().ShowEveryXConsecutiveLoss(), 5);
    EXPECT_EQ(resources->EarnExtraUnits().TimeToGetAnotherOfferInSeconds(), 600);
    EXPECT_EQ(resources->RateUsCfg().WaitTimeInSeconds(), 5);
    EXPECT_EQ(resources->LevelProgression().UnlockLevel(), 2);
    EXPECT_EQ(resources->TreasureHunt().UnlockLevel(), 7);
    // A missing location would come back as a default record with Location None, so matching the
    // id proves that the Pyramid entry exists.
    EXPECT_EQ(resources->NewLocation().GetLocationVisualData(EArena::Pyramid).Location, EArena::Pyramid);
    // In the same way a missing pack has a reward of 0, so any positive amount shows that the pack
    // is in the data.
    EXPECT_GT(resources->Shop().GetCurrencyPack(EShopItem::SmallCrystalPack).CurrencyReward, 0);
}

TEST(SingleInstanceConfigTest, ShippedAssetsLoadFromTheirFolders)
{
    // Opened before the Instance calls below, so that errors logged while they load are caught.
    PexoraTest::CLogCapture log;
    ASSERT_NE(CConfigParticlesAmount::Instance(), nullptr);
    EXPECT_EQ(CConfigParticlesAmount::Instance()->Convert(0, EParticleModule::Coins), 1);
    ASSERT_NE(CConfigRemote::Instance(), nullptr);
    // The shipped remote config is switched off, so its GetValue gives null for every key until it
    // is enabled.
    EXPECT_FALSE(CConfigRemote::Instance()->IsEnabled());
    ASSERT_NE(CConfigBuild::Instance(), nullptr);
    ASSERT_NE(CConfigDebug::Instance(), nullptr);
    EXPECT_EQ(CConfigDebug::Instance()->Tutorial, ETutorialState::Done);
    // Only lines of level Error fail the test; lines of other levels are allowed.
    EXPECT_TRUE(log.Lines(Platform::ELogLevel::Error).empty());
}

TEST(ResourcesTest, BrokenDataStopsTheInit)
{
    // A world of its own keeps this failed load away from the data shared by the suite.
    Platform::CWorld world;
    CResources* resources = world.CreateObject("Resources").AddComponent<CResources>();
    PexoraTest::CLogCapture log;
    // The reader returns an empty optional for every path, as if no file existed. Init stops at
    // the first file it asks for, so the message names Scenes.json and no later one.
    const SConfigLoadResult result =
        resources->Init(CConfigDataLoader([](const std::string&) { return std::optional<std::string>(); }));
    EXPECT_EQ(result.Result, EConfigLoadResult::MissingFile);
    EXPECT_EQ(result.Message, "Configs/Scenes.json is missing");
    // After a failed Init the accessors still work and the unit table is empty, not half filled.
    EXPECT_TRUE(resources->Units().GetAllConfigs().empty());
}
}  // namespace
