/*
 * Builds the first root from its template, starts the ads with the banner's remote value at 1 and
 * then at 0, and checks that the interface makes room for a banner only in the first case. Screen
 * size and density are fixed beforehand because the expected room is computed from them, and they
 * are reset afterwards because they are shared by the whole process.
 */
#include "game/root/game_content.h"

#include <gtest/gtest.h>

#include "game/root/base_game.h"
#include "platform/ads/ad_sdk.h"
#include "platform/device/device.h"
#include "platform/device/graphics_settings.h"
#include "platform/object/world.h"
#include "platform/ui/rect_transform.h"
#include "services/ads_banner_graphics.h"
#include "services/ads_manager_pexora.h"

namespace
{
using namespace Pexora;

// The first root as the game builds it, with the ads started as start-up starts them.
class GameContentTest : public ::testing::Test
{
protected:
    static constexpr float kScreenWidth = 1080.0f;
    static constexpr float kScreenHeight = 1920.0f;
    static constexpr float kScreenDpi = 480.0f;

    void SetUp() override
    {
        RegisterGameContent();
        Platform::CGraphicsSettings::Get().SetScreenSize({kScreenWidth, kScreenHeight});
        Platform::CDevice::Get().SetScreenDpi(kScreenDpi);
    }
    void TearDown() override
    {
        Platform::CGraphicsSettings::Get().Reset();
        Platform::CDevice::Get().Reset();
    }

    // The returned reference belongs to the given world and is valid only while that world lives.
    static CAdsManagerPexora& StartAds(Platform::CWorld& world, int bannerAd)
    {
        Platform::CAdSdk::Current().SetAnswerMode(Platform::EAdSdkAnswerMode::Instant);
        Platform::CObject* root = world.Instantiate(CBaseGame::kTemplatePath);
        CAdsManagerPexora& ads = *root->GetComponentInChildren<CAdsManagerPexora>(true);
        // Set before Initialize so the value is in place when the ads ask for it. The number is
        // captured by value because the hook outlives this call.
        ads.Hooks().RemoteValue = [bannerAd](ERemoteConfigKey key)
        { return key == ERemoteConfigKey::BannerAd ? bannerAd : 0; };
        ads.Initialize();
        ads.InitializeAdProviders();
        ads.Banner().Init();
        world.Step(0.1);
        return ads;
    }
};

TEST_F(GameContentTest, TheInterfaceKeepsRoomForTheBannerOnlyWhileTheRemoteSwitchShowsIt)
{
    const float bannerHeight = Platform::SmartBannerHeight(kScreenDpi, kScreenWidth);
    // On this screen the factor is 2100 / 1920 = 1.09375, applied to twice the banner height
    // before the base size is added.
    const float room = 2100.0f / kScreenHeight * bannerHeight * 2.0f + CAdsBannerGraphics::BaseSize;
    for (const int bannerAd : {1, 0})
    {
        Platform::CWorld world;
        CAdsManagerPexora& ads = StartAds(world, bannerAd);
        // The flag lets the search reach inactive objects, which the case with the banner off
        // needs.
        const CAdsBannerGraphics* graphics = ads.GetComponentInChildren<CAdsBannerGraphics>(true);
        ASSERT_NE(graphics, nullptr) << "the game builds the banner's room";
        EXPECT_EQ(ads.Banner().IsActive(), bannerAd != 0) << bannerAd;
        EXPECT_EQ(graphics->Object().ActiveInHierarchy(), bannerAd != 0) << bannerAd;
        if (bannerAd == 0)
            continue;
        const auto* content = graphics->Object().GetComponent<Platform::CRectTransform>();
        ASSERT_NE(content, nullptr);
        EXPECT_FLOAT_EQ(content->Size().y, room);
        EXPECT_EQ(content->AnchorMin().y, 1.0f) << "at the top, where the banner shows";
    }
}
}  // namespace
