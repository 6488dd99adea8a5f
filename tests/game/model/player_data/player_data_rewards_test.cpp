/*
 * Checks how the player data manager pays out rewards: coins, crystals, units and the store
 * rewards that are claimed by id. Each test starts from a new player with 50 soft and 5 hard
 * currency, so the expected sums begin with those numbers. What the manager needs from the rest of
 * the game, such as the level reward, sounds and the arena, comes through hooks that the fixture
 * or a test replaces with recording lambdas. The tests then compare balances, saved units and
 * recorded calls.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/foundation/bundles/asset_loader.h"
#include "game/model/config/config_files.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/player_data/save_handler_pexora.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_storage.h"
#include "tests/game/model/player_data/player_data_fixture.h"

namespace
{
using namespace Pexora;

class PlayerDataRewardsTest : public PexoraTest::CPlayerDataTest
{
protected:
    void SetUp() override
    {
        CPlayerDataTest::SetUp();
        // Stands in for the economy with a reward of 50 per level. It reads the level at the time
        // of the call, so a test can raise the level first and get a larger reward.
        manager.Hooks().ComputeLevelReward = [this](float completeness)
        {
            completenesses.push_back(completeness);
            return SCurrency{ECurrency::SoftCurrency, 50 * manager.Progress().Level()};
        };
        manager.Hooks().PlaySound = [this](EAudio sound) { sounds.push_back(sound); };
        // Every sum below relies on the starting balance of a new player, so a different load
        // result stops the test here.
        ASSERT_EQ(manager.Load(), EPlayerDataLoadResult::NewPlayer);
    }

    static SVariableReward Coins(int multiplier) { return {true, multiplier, false, 0, false, EUnit::None}; }
    static SVariableReward Crystals(int value) { return {false, 0, true, value, false, EUnit::None}; }
    static SVariableReward Unit(EUnit unit) { return {false, 0, false, 0, true, unit}; }
    int Soft() const { return manager.Currency().GetCurrency(ECurrency::SoftCurrency).Value; }
    int Hard() const { return manager.Currency().GetCurrency(ECurrency::HardCurrency).Value; }

    // Members are built in this order: the storage exists before the handler, and the handler
    // before the manager that takes it.
    PexoraTest::CTempStorage storage;
    CSaveHandlerPexora handler;
    CPlayerDataManager manager{handler, ShippedResources()};
    std::vector<float> completenesses;
    std::vector<EAudio> sounds;
    const Platform::CTransform* source = &World().CreateObject("Tile").Transform();
};

TEST_F(PlayerDataRewardsTest, CoinsAreAMultipleOfTheFullLevelRewardAndDoubleOnAsk)
{
    manager.Progress().SetLevel(4);
    // At level 4 the hook returns 200, so a multiplier of 3 gives 600, and the doubled call below
    // gives 1200.
    manager.AddReward(Coins(3), source, false);
    EXPECT_EQ(Soft(), 50 + 600);
    manager.AddReward(Coins(3), source, true);
    EXPECT_EQ(Soft(), 50 + 600 + 1200);
    // One entry per reward shows that doubling scales the amount and doesn't ask for the level
    // reward a second time. The 1.0 asks for the reward of a fully completed level.
    EXPECT_EQ(completenesses, (std::vector{1.0f, 1.0f}));
    EXPECT_EQ(sounds, (std::vector{EAudio::Coins, EAudio::Coins}));
}

TEST_F(PlayerDataRewardsTest, WithoutTheEconomyACoinRewardIsRefusedAndLogged)
{
    manager.Hooks().ComputeLevelReward = nullptr;
    PexoraTest::CLogCapture log;
    manager.AddReward(Coins(2), source, false);
    // The balance is still the 50 of a new player: a missing hook costs the reward but not the
    // coins already held.
    EXPECT_EQ(Soft(), 50);
    EXPECT_EQ(log.Count("needs the level reward"), 1u);
}

TEST_F(PlayerDataRewardsTest, CrystalsAreTheValueTwiceWhenDoubled)
{
    manager.AddReward(Crystals(7), nullptr, true);
    EXPECT_EQ(Hard(), 5 + 14);
    EXPECT_TRUE(sounds.empty()) << "no particle source, no sound";
}

TEST_F(PlayerDataRewardsTest, WithoutAnArenaAUnitGoesIntoTheFirstFreeBoardCell)
{
    manager.Units().AddUnit(SUnit(EUnit::Melee_01, ETeam::Player, {0, 0}));
    manager.AddReward(Unit(EUnit::Range_02), source, false);
    // The placeholder is resolved against the units already owned, so it must come after the
    // ranged unit is added. Doubling then places two copies.
    manager.AddReward(Unit(EUnit::Special_01_BestPlayerUnit), source, true);

    // The free cell search runs the second coordinate from 0 to 2 before it raises the first:
    // after (0,0), (0,1) and (0,2) comes (1,0).
    const std::vector<SUnit> units{
        SUnit(EUnit::Melee_01, ETeam::Player, {0, 0}), SUnit(EUnit::Range_02, ETeam::Player, {0, 1}),
        SUnit(EUnit::Range_02, ETeam::Player, {0, 2}), SUnit(EUnit::Range_02, ETeam::Player, {1, 0})};
    EXPECT_EQ(manager.Units().GetUnits(), units) << "the best unit is the rank-2 ranged one, twice";
}

TEST_F(PlayerDataRewardsTest, TheArenaSpawnsTheUnitWhenItCanAndTheSavedUnitsTakeTheRest)
{
    std::vector<EUnit> spawned;
    int freeCells = 1;
    // The lambda refers to locals of this test while the manager belongs to the fixture, so the
    // hook mustn't be called once the body has ended.
    manager.Hooks().TrySpawnUnitInArena = [&](EUnit unit)
    {
        if (freeCells == 0)
            return false;
        --freeCells;
        spawned.push_back(unit);
        return true;
    };
    // Doubling makes two attempts. The first takes the one free arena cell and isn't added to the
    // saved units; the second is refused and falls back to the saved board, which is empty, so it
    // lands at (0,0).
    manager.AddReward(Unit(EUnit::Melee_05), source, true);
    EXPECT_EQ(spawned, std::vector{EUnit::Melee_05});
    EXPECT_EQ(manager.Units().GetUnits(), std::vector{SUnit(EUnit::Melee_05, ETeam::Player, {0, 0})})
        << "the second unit found the board full";
}

TEST_F(PlayerDataRewardsTest, AnUnknownUnitRewardGrantsNothing)
{
    PexoraTest::CLogCapture log;
    manager.AddReward(Unit(EUnit::None), source, false);
    EXPECT_TRUE(manager.Units().GetUnits().empty());
    EXPECT_EQ(log.Count("Config with None is not present"), 1u);
}

TEST_F(PlayerDataRewardsTest, ClaimingARewardAddsItsCurrenciesAndCountsItOnce)
{
    std::vector<EReward> changes;
    manager.Store().OnRewardChange.AddListener(VelmoEngine::CAction<EReward>::Keyed(
        this, [&changes](EReward reward) { changes.push_back(reward); }));
    manager.ClaimReward(EReward::UnlockedUnit, source);
    // The 10 comes from the shipped rewards data, so this line has to follow a change to that
    // reward.
    EXPECT_EQ(Hard(), 5 + 10);
    EXPECT_EQ(manager.Store().GetClaimedRewardCount(EReward::UnlockedUnit), 1);
    EXPECT_EQ(changes, std::vector{EReward::UnlockedUnit});
}

// The shipped data with a reward whose first currency entry is zero.
TEST_F(PlayerDataRewardsTest, AZeroAmountInAClaimedRewardAddsNothingButTheClaimStillCounts)
{
    // Just the rewards file is replaced; every other path still reads the shipped asset, so Init
    // gets a full set of config.
    const CConfigDataLoader loader(
        [](const std::string& path) -> std::optional<std::string>
        {
            if (path != ConfigFiles::Rewards)
                return VelmoEngine::CAssetLoader::ReadText(path);
            return R"([{"id": "UnlockedUnit", "currencies": [{"Id": "SoftCurrency", "Value": 0},
                        {"Id": "HardCurrency", "Value": 10}], "units": []},
                        {"id": "NoAds", "currencies": [], "units": []}])";
        });
    CResources* zeroResources = World().CreateObject("Resources").AddComponent<CResources>();
    ASSERT_TRUE(zeroResources->Init(loader).IsOk());
    CPlayerDataManager zeroManager(handler, *zeroResources);
    zeroManager.Load();
    // The listener is added after Load, so the list holds changes made by the claim alone.
    std::vector<SCurrencyChangeData> changes;
    zeroManager.Currency().OnCurrencyChanged.AddListener(
        VelmoEngine::CAction<SCurrency, SCurrencyChangeData>::Keyed(
            this, [&changes](SCurrency, SCurrencyChangeData change) { changes.push_back(change); }));

    zeroManager.ClaimReward(EReward::UnlockedUnit, source);
    EXPECT_EQ(zeroManager.Currency().GetCurrency(ECurrency::SoftCurrency).Value, 50);
    EXPECT_EQ(zeroManager.Currency().GetCurrency(ECurrency::HardCurrency).Value, 15);
    // The zero soft entry raises no event, which leaves the hard one: 5 plus 10 is 15, with a
    // difference of 10.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].ValueDifference, 10);
    EXPECT_EQ(zeroManager.Store().GetClaimedRewardCount(EReward::UnlockedUnit), 1);
}
}  // namespace
