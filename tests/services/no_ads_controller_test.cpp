/*
 * Checks that CNoAdsController turns ads off in the ads manager when the player owns the NoAds
 * reward, whether it was there before Init or is added later. The reward store announces a claim,
 * the controller passes it on, and the banner state shows the effect.
 */
#include <gtest/gtest.h>

#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/player_data/player_data_store.h"
#include "game/model/player_data/save_handler_pexora.h"
#include "services/no_ads_controller.h"
#include "tests/services/ads_test_fixture.h"

namespace
{
using Pexora::ERemoteConfigKey;
using Pexora::EReward;

// Made before the world and gone after it, as the game controller's player data outlives its components.
struct SPlayerDataHolder
{
    Pexora::CSaveHandlerPexora saveHandler;
    // Not in a world: the claimed rewards need no config table.
    Pexora::CResources resources;
    // Takes references to the two members above, so it must stay declared after them.
    Pexora::CPlayerDataManager playerData{saveHandler, resources};
};

// Bases are built in the order written and destroyed in reverse, so the holder must come first.
class NoAdsControllerTest : public SPlayerDataHolder, public PexoraTest::CGameAdsTest
{
protected:
    NoAdsControllerTest()
    {
        // Set before Start so that the banner begins switched on; otherwise a Disabled state would
        // prove nothing.
        remote[ERemoteConfigKey::BannerAd] = 1;
        Start();
        manager->Banner().Init();
        Frames(1);
    }

    Pexora::CNoAdsController* controller =
        world.CreateObject("GameController").AddComponent<Pexora::CNoAdsController>();
};

TEST_F(NoAdsControllerTest, AnOwnedNoAdsRewardTurnsAdsOffAtStart)
{
    playerData.Store().AddReward(EReward::NoAds);
    controller->Init(playerData, *manager);
    EXPECT_TRUE(manager->IsNoAdsActive());
    EXPECT_EQ(manager->Banner().State(), Pexora::EAdsBannerState::Disabled);
}

TEST_F(NoAdsControllerTest, ClaimingNoAdsDuringTheRunTurnsAdsOff)
{
    controller->Init(playerData, *manager);
    EXPECT_FALSE(manager->IsNoAdsActive());
    // A different reward goes through the same store and must leave ads alone.
    playerData.Store().AddReward(EReward::UnlockedUnit);
    EXPECT_FALSE(manager->IsNoAdsActive());
    EXPECT_EQ(manager->Banner().State(), Pexora::EAdsBannerState::Active);

    playerData.Store().AddReward(EReward::NoAds);
    EXPECT_TRUE(manager->IsNoAdsActive());
    EXPECT_EQ(manager->Banner().State(), Pexora::EAdsBannerState::Disabled);
}

TEST_F(NoAdsControllerTest, AfterTeardownAClaimReachesNoController)
{
    controller->Init(playerData, *manager);
    world.Destroy(&controller->Object());
    Frames(1);
    // The store is still alive and still takes claims, so a subscription left behind by the
    // controller would show up here.
    playerData.Store().AddReward(EReward::NoAds);
    EXPECT_FALSE(manager->IsNoAdsActive());
}
}  // namespace
