/*
 * Builds a small game world around the real ads manager and captures whatever it sends out, so
 * that ad tests can compare plain lists of strings. The constructor wires the recorders into the
 * manager's hooks and initializes it; a test then calls Start, asks for ads and moves time on with
 * Frames or Run. Results gather in calls, tooltips and analytics, while remote feeds the switches
 * in.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ads/ad_sdk.h"
#include "platform/device/device.h"
#include "platform/device/graphics_settings.h"
#include "platform/object/world.h"
#include "platform/services/services.h"
#include "platform/ui/rect_transform.h"
#include "services/ads_banner_graphics.h"
#include "services/ads_manager_pexora.h"
#include "tests/common/recording_analytics_service.h"

namespace PexoraTest
{
// The game's ads manager under its root with the banner's placeholder, over the local ad service
// answering at once, with the remote switches, tooltip and challenge progress recorded.
class CGameAdsTest : public ::testing::Test
{
protected:
    static constexpr double kFrameSeconds = 0.1;

    CGameAdsTest()
    {
        Platform::CServices::Install(&analytics);
        sdk.SetAnswerMode(Platform::EAdSdkAnswerMode::Instant);
        graphics->SetContent(content);
        manager->SetMinDelayBetweenInterstitialAds(0.0f);
        // The hooks are filled in before Initialize, so the manager finds them in place from its
        // first step on.
        Pexora::SAdsManagerHooks& hooks = manager->Hooks();
        hooks.RemoteValue = [this](Pexora::ERemoteConfigKey key)
        {
            const auto found = remote.find(key);
            // A switch that a test has not set reads as 0. The map is searched on each call, so a
            // test may change a value midway.
            return found == remote.end() ? 0 : found->second;
        };
        hooks.ShowTooltip = [this](std::string_view key) { tooltips.emplace_back(key); };
        hooks.AddChallengeProgress = [this](Pexora::EDailyChallenge challenge, int amount)
        { calls.push_back("challenge " + Pexora::EnumName(challenge) + " " + std::to_string(amount)); };
        manager->Initialize();
    }
    ~CGameAdsTest() override
    {
        // The cast tells Install which service is meant, as a bare nullptr has no interface type.
        // The destructor body runs before the members go, so the recorder is unhooked while it
        // still exists.
        Platform::CServices::Install(static_cast<Platform::IAnalyticsService*>(nullptr));
        Platform::CGraphicsSettings::Get().Reset();
        Platform::CDevice::Get().Reset();
    }

    // Start-up: the providers, then an interstitial.
    void Start()
    {
        manager->InitializeAdProviders();
        manager->InitInterstitial();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Step(kFrameSeconds);
    }
    // Adding 0.5 rounds to the nearest frame. 0.3 / 0.1 comes out just under 3 in floating point
    // and would otherwise be cut to 2 frames.
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

    std::function<void()> Record(std::string call)
    {
        return [this, call] { calls.push_back(call); };
    }
    // The analytics events of the ads, without the ready reports.
    std::vector<std::string> AdEvents() const
    {
        std::vector<std::string> events;
        // Gives lines such as FailedRewardedAd SupportPack Ads.Closed, with the last part left out
        // when Info is empty. The filter looks at the event name alone, so the source
        // NotReadyRewarded is kept.
        for (const CRecordingAnalyticsService::SEvent& event : analytics.Events)
            if (event.Name.find("Ready") == std::string::npos &&
                event.Name.find("ad_impression") == std::string::npos)
                events.push_back(event.Name + " " + event.Text("AdSource") +
                                 (event.Text("Info").empty() ? "" : " " + event.Text("Info")));
        return events;
    }

    // Members are destroyed in reverse order, so the recorders declared before world outlive it,
    // and a hook called while the world goes down still finds them. The objects below world are
    // made from it and must stay after it.
    CRecordingAnalyticsService analytics;
    std::map<Pexora::ERemoteConfigKey, int> remote;
    std::vector<std::string> tooltips;
    std::vector<std::string> calls;
    Platform::CWorld world;
    Platform::CAdSdk& sdk = Platform::CAdSdk::Current();
    Platform::CObject& root = world.CreateObject("BaseGame");
    Pexora::CAdsManagerPexora* manager = root.AddComponent<Pexora::CAdsManagerPexora>();
    Platform::CObject& placeholder = world.CreateObject("BannerRoom", &root);
    Platform::CRectTransform* content = placeholder.AddComponent<Platform::CRectTransform>();
    Pexora::CAdsBannerGraphics* graphics = placeholder.AddComponent<Pexora::CAdsBannerGraphics>();
};
}  // namespace PexoraTest
