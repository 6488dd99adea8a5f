/*
 * Builds the menus on top of real player data, economy and resource tables, so that tests can open
 * a menu, step the world and read the result. SetUp registers the layout components, loads the
 * layouts and a new player's data, makes the services and then hands the manager a context of
 * pointers to them. A derived fixture changes the list of menus or the context in AddMenus, which
 * runs just before the manager's Init. Ads and challenge claims are recorded in the fixture, where
 * a test can read them or decide how they end.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/foundation/localisation/translation.h"
#include "engine/presentation/layout/layout_library.h"
#include "game/interface/interface_layout_components.h"
#include "game/interface/menu_manager.h"
#include "game/interface/rewarded_ads.h"
#include "game/interface/ui_marker_manager.h"
#include "game/interface/ui_simple_tooltip.h"
#include "game/menus/menus_layout_components.h"
#include "game/model/economy/daily_challenges_manager.h"
#include "game/model/economy/economy_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/player_data/save_handler_pexora.h"
#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/common/temp_storage.h"
#include "tests/game/model/player_data/player_data_fixture.h"

namespace PexoraTest
{
// Runs the challenges manager's midnight timer.
class CTimerHost final : public Platform::CComponent
{
};

// Rewarded ads that wait until the test says how the ad ended.
class CFakeRewardedAds final : public Pexora::IRewardedAds
{
public:
    void TryPlayAd(std::function<void()> onFinish, std::function<void()> onFailed,
                   Pexora::EAdSourceRewarded source) override
    {
        // Neither callback runs here: both are kept until Finish or Fail is called, and the source
        // is logged so a test can see which button asked.
        finish = std::move(onFinish);
        failed = std::move(onFailed);
        sources.push_back(source);
    }
    bool IsAdReady() const override { return Ready; }
    // The slot is emptied before the callback runs, so a callback that starts another ad can store
    // a new one without losing it, and the same ad can't finish twice. With no ad waiting, the
    // empty function throws std::bad_function_call.
    void Finish() { std::exchange(finish, {})(); }
    void Fail() { std::exchange(failed, {})(); }

    bool Ready = true;
    std::vector<Pexora::EAdSourceRewarded> sources;

private:
    std::function<void()> finish;
    std::function<void()> failed;
};

// The game's menus from their shipped layout files, over a new player's data, the shipped tables and a
// badge pool.
class MenusTest : public ::testing::Test
{
protected:
    // Twenty frames make one second, which is how the tests turn delays into frame counts.
    static constexpr double kFrameSeconds = 0.05;

    void SetUp() override
    {
        Pexora::RegisterInterfaceLayoutComponents();
        Pexora::RegisterMenusLayoutComponents();
        // LoadAll returns something that tests false when all went well, hence ASSERT_FALSE.
        ASSERT_FALSE(VelmoEngine::CLayoutLibrary::LoadAll());
        VelmoEngine::CTranslation::Instance()->SetLanguage("en");
        // The rest of the setup counts on a fresh player, so a save found in the storage stops it
        // here.
        ASSERT_EQ(data.Load(), Pexora::EPlayerDataLoadResult::NewPlayer);
        Platform::CObject& host = world.CreateObject("Host");
        // The manager is made after the data has loaded, and its timer runs on a component of a
        // world object.
        challenges = std::make_unique<Pexora::CDailyChallengesManager>(
            data, ShippedResources().DailyChallenges(), *host.AddComponent<CTimerHost>());
        MakeMarkers();
        MakeTooltip();
        // The player data gets its level reward through this hook, so the economy controller
        // decides the amount.
        data.Hooks().ComputeLevelReward = [this](float completeness)
        { return economy.ComputeLevelReward(completeness); };
        menus = world.CreateObject("MenuManager").AddComponent<Pexora::CMenuManager>();
        // The list is complete before AddMenus runs, so a derived fixture can append to it or
        // erase from it; Init comes after both.
        menus->menusPrefabs = {{"Menus/World", Pexora::ToInt(Pexora::EMenuId::World)},
                               {"Menus/MainPanel", Pexora::ToInt(Pexora::EMenuId::MainPanel)},
                               {"Menus/DailyChallenges", Pexora::ToInt(Pexora::EMenuId::DailyChallenge)},
                               {"Menus/Shop", Pexora::ToInt(Pexora::EMenuId::Shop)},
                               {"Menus/Upgrades", Pexora::ToInt(Pexora::EMenuId::Upgrade)},
                               {"Menus/DailyRewards", Pexora::ToInt(Pexora::EMenuId::DailyRewards)},
                               {"Menus/OfflineEarnings", Pexora::ToInt(Pexora::EMenuId::OfflineEarnings)}};
        // The context holds plain pointers and owns none of these services; they belong to the
        // fixture or to its world.
        Pexora::SMenuManagerContext context{
            .PlayerData = &data,
            .Resources = &ShippedResources(),
            .Economy = &economy,
            .Challenges = challenges.get(),
            .Tooltip = tooltip,
            .Ads = &ads,
            .Markers = markers,
            .ReportChallengeClaim = [this](Pexora::EDailyChallenge id, bool doubled) {
                claims.push_back({id, doubled});
            }};
        AddMenus(*menus, context);
        menus->Init(std::move(context));
    }
    void TearDown() override
    {
        // This drops the fixture's pointer and destroys nothing: the menus stay in the world,
        // which goes when the fixture does.
        menus = nullptr;
        Pexora::UnregisterMenusLayoutComponents();
        Pexora::UnregisterInterfaceLayoutComponents();
    }

    // A fixture's own menus and services, before the manager is set up.
    virtual void AddMenus(Pexora::CMenuManager& /*manager*/, Pexora::SMenuManagerContext& /*context*/) {}

    template <typename T>
    T* Menu(Pexora::EMenuId id)
    {
        return menus->GetMenu<T>(Pexora::ToInt(id));
    }
    // The default of two frames advances the world by 0.1 s.
    void Steps(int frames = 2)
    {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrameSeconds);
    }
    // The path must lead to an object with a CText. A path that isn't found fails the test and
    // gives a static empty string, so the returned reference stays valid and the test can go on.
    static const std::string& TextOf(const Platform::CObject& root, std::string_view path)
    {
        const Platform::CObject* node = root.FindChild(path);
        EXPECT_NE(node, nullptr) << path;
        static const std::string none;
        return node != nullptr ? node->GetComponent<Platform::CText>()->Text() : none;
    }

    // The order of these members matters: they are built from top to bottom and destroyed from
    // bottom to top. The data takes the handler and the economy takes the data, so neither may
    // move above what it uses.
    CTempStorage storage;
    Pexora::CSaveHandlerPexora handler;
    Pexora::CPlayerDataManager data{handler, ShippedResources()};
    std::unique_ptr<Pexora::CDailyChallengesManager> challenges;
    Pexora::CEconomyController economy{data, ShippedResources().Units()};
    CFakeRewardedAds ads;
    std::vector<std::pair<Pexora::EDailyChallenge, bool>> claims;
    // After what the menus listen to, so they stop listening before it goes, as in the game.
    Platform::CWorld world;
    Pexora::CUiMarkerManager* markers = nullptr;
    // Its text is the last refusal shown.
    Pexora::CUiSimpleTooltip* tooltip = nullptr;
    Pexora::CMenuManager* menus = nullptr;

private:
    void MakeTooltip()
    {
        Platform::CObject& box = world.CreateObject("Tooltip");
        tooltip = box.AddComponent<Pexora::CUiSimpleTooltip>();
        // The text element is connected before Init is called on the tooltip.
        tooltip->tooltipText.SetTextElement(world.CreateObject("Text", &box).AddComponent<Platform::CText>());
        tooltip->Init();
    }
    void MakeMarkers()
    {
        markers = world.CreateObject("Markers").AddComponent<Pexora::CUiMarkerManager>();
        // The template is a function that builds a badge from code: a disc image and the marker on
        // one object, with the number's text on a child. It is set before Init, and it makes its
        // objects in this fixture's world, under the parent it is given.
        markers->markerTemplate.Make = [this](Platform::CObject* parent)
        {
            Platform::CObject& object = world.CreateObject("Marker", parent);
            auto* disc = object.AddComponent<Platform::CImage>();
            auto* label = world.CreateObject("Number", &object).AddComponent<Platform::CText>();
            auto* marker = object.AddComponent<Pexora::CUiMarker>();
            marker->bgImage.Init(disc);
            marker->number.SetTextElement(label);
            return marker;
        };
        markers->Init();
    }
};
}  // namespace PexoraTest
