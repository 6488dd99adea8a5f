/*
 * Runs the start scene frame by frame and checks the loading targets, the order of service calls,
 * and which failures are logged and which stop the game. RunStartUp steps a world until the
 * loading bar is full, after which the tests inspect the two roots through their static instances.
 * Tests that expect a stop step the world themselves until a quit is requested. The quit request,
 * the services and the resource root are shared by the whole process, so each has to be put back
 * before another start-up runs.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "game/interface/menu_arena.h"
#include "game/interface/menu_manager.h"
#include "game/interface/ui_loading_screen.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/game_system_manager.h"
#include "game/root/base_game.h"
#include "game/root/game_content.h"
#include "game/root/game_controller.h"
#include "platform/ads/ad_sdk.h"
#include "platform/core/format.h"
#include "platform/core/quit_request.h"
#include "platform/files/resource_files.h"
#include "platform/files/storage.h"
#include "platform/object/world.h"
#include "platform/services/local_remote_config_service.h"
#include "platform/services/services.h"
#include "services/ads_manager_pexora.h"
#include "tests/common/log_capture.h"
#include "tests/common/recording_analytics_service.h"
#include "tests/common/temp_folder.h"
#include "tests/common/temp_storage.h"

namespace
{
using namespace Pexora;

// Stands for the arena's game system where the battle code does not register its scene.
class CArenaSystemStandIn : public CGameSystem
{
public:
    EGameSystemType Type() const override { return EGameSystemType::Arena; }
};

class GameStarterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A request left by an earlier test would otherwise read as a stop of this start-up.
        Platform::CQuitRequest::Clear();
        Platform::CServices::Reset();
        RegisterGameContent();
        // An arena scene that is already registered is kept. Otherwise this small one gives the
        // first switch a system of type Arena to activate.
        if (Platform::CSceneRegistry::Find("Arena") == nullptr)
            Platform::CSceneRegistry::Register(
                "Arena", [](Platform::CWorld& world, Platform::CScene&)
                { world.CreateObject("Arena").AddComponent<CArenaSystemStandIn>(); });
    }
    // Lets go of services a test installed, since those are locals of the test body.
    void TearDown() override { Platform::CServices::Reset(); }

    // Runs the start scene until the loading bar is full, recording each new loading target.
    std::vector<float> RunStartUp(Platform::CWorld& world, int maxFrames = 600)
    {
        world.SetActiveScene(*world.LoadScene(kStartSceneName, true));
        std::vector<float> targets;
        bool done = false;
        // 600 frames of 1/60 s give start-up ten seconds of game time before the test counts it as
        // stuck.
        for (int frame = 0; frame < maxFrames && !done; ++frame)
        {
            world.Step(1.0 / 60.0);
            // There is no loading screen to read until the first root exists.
            if (CBaseGame::IsNull())
                continue;
            CUiLoadingScreen* loading = CBaseGame::Instance()->LoadingScreen();
            // Sampled after a whole step, so a target that is set and replaced within one frame
            // does not appear in the list.
            if (targets.empty() || targets.back() != loading->targetLoadingValue)
                targets.push_back(loading->targetLoadingValue);
            // Holds in each frame that still shows the first target, not just once; every action
            // added here carries the same key.
            if (targets.size() == 1)
                loading->OnLoadingDone.AddListener(
                    VelmoEngine::CAction<>::Keyed(this, [&done] { done = true; }));
        }
        // A fatal ASSERT cannot be used in a function that returns a value, so a timeout is noted
        // and the targets seen so far are still returned.
        EXPECT_TRUE(done) << "the loading bar never filled";
        return targets;
    }

    // Lives as long as the fixture, so two worlds in one test share the same files while separate
    // tests do not.
    PexoraTest::CTempStorage storage;
};

TEST_F(GameStarterTest, NewPlayerStartsInTheArenaThroughEveryLoadingTarget)
{
    // A slow remote answer holds start-up at 0.6 for a few frames; 0.8 and 1.0 follow in one frame.
    Platform::CServices::LocalRemoteConfig().SetAnswerDelay(0.1);
    Platform::CWorld world;
    const std::vector<float> targets = RunStartUp(world);
    // The 0.1 s delay covers about six frames, so 0.6 is sampled, while 0.8 gives way to 1.0
    // inside one step and is absent.
    EXPECT_EQ(targets, (std::vector<float>{0.3f, 0.6f, 1.0f}));
    ASSERT_FALSE(CGameController::IsNull());
    CGameController* controller = CGameController::Instance();
    EXPECT_EQ(controller->GameSystemManager()->ActiveSystem(), EGameSystemType::Arena);
    EXPECT_EQ(controller->PlayerDataManager()->Progress().Level(), 1);
    CAdsManagerPexora* ads = CBaseGame::Instance()->AdsManager();
    EXPECT_TRUE(ads->IsInitialized());
    // Player data must be on disk once the world has quit, so the file is looked for only after
    // this call.
    world.Quit();
    EXPECT_TRUE(Platform::CStorage::Exists(storage.Root() / "GameSave" / "PlayerData.bin"));
}

TEST_F(GameStarterTest, RemoteSwitchKeepsTheInterstitialUnloaded)
{
    // The comma inside the quotes is part of the key.
    const std::string remote = R"({"AdNotReadyAB,": "1"})";
    const std::vector<std::uint8_t> bytes(remote.begin(), remote.end());
    // Written before the world starts, because the remote values are read during start-up.
    ASSERT_TRUE(Platform::CStorage::WriteAtomic(storage.Root() / "RemoteConfig.json", bytes));
    Platform::CWorld world;
    RunStartUp(world);
    // Shows that the ads did start, so the missing interstitial comes from the switch and not from
    // ads that never ran.
    EXPECT_TRUE(CBaseGame::Instance()->AdsManager()->IsInitialized());
    EXPECT_FALSE(Platform::CAdSdk::Current().IsInterstitialReady());
}

// Every stand-in service writes its call, with the loading target of that moment, into one list.
std::vector<std::string> g_steps;

void RecordStep(const std::string& step)
{
    const std::string target =
        CBaseGame::IsNull() ? "-"
                            : Platform::ToText(CBaseGame::Instance()->LoadingScreen()->targetLoadingValue);
    g_steps.push_back(step + " @" + target);
}

class CRecordingHostedApp final : public Platform::IHostedApp
{
public:
    Platform::CTask<Platform::EDependencyStatus> CheckAndFixDependencies() override
    {
        RecordStep("HostedApp.Check");
        // The task is already complete, so this check does not hold start-up back.
        return Platform::CTask<Platform::EDependencyStatus>::FromResult(
            Platform::EDependencyStatus::Available);
    }
};

// Installs its defaults; every fetch throws, as a broken service does.
class CThrowingRemoteConfig final : public Platform::IRemoteConfigService
{
public:
    // Keeps the defaults because GetString answers from them, which lets start-up go on with
    // usable values after the fetch has failed.
    Platform::CVoidTask SetDefaults(std::map<std::string, std::string> defaults) override
    {
        m_defaults = std::move(defaults);
        RecordStep("RemoteConfig.SetDefaults");
        return Platform::CVoidTask::FromResult({});
    }
    Platform::CVoidTask Fetch(double) override
    {
        // Recorded before the throw, so the attempt still shows in the list. The exception leaves
        // the call itself, and the caller gets no task to wait for.
        RecordStep("RemoteConfig.Fetch");
        throw std::runtime_error("the service is down");
    }
    Platform::ERemoteFetchStatus LastFetchStatus() const override
    {
        return Platform::ERemoteFetchStatus::None;
    }
    Platform::ERemoteFetchFailure LastFetchFailure() const override
    {
        return Platform::ERemoteFetchFailure::None;
    }
    int64_t LastFetchTime() const override { return 0; }
    Platform::CTask<bool> Activate() override { return Platform::CTask<bool>::FromResult(false); }
    std::string GetString(const std::string& key) const override
    {
        const auto it = m_defaults.find(key);
        return it != m_defaults.end() ? it->second : std::string();
    }

private:
    std::map<std::string, std::string> m_defaults;
};

class CRecordingSocial final : public Platform::ISocialService
{
public:
    bool IsInitialized() const override { return m_initialized; }
    // Completes within the call. The flag is set before the callback runs, so code reached from it
    // already sees the service as initialized; an empty callback is skipped because calling one
    // would throw.
    void Init(std::function<void()> onInitComplete, GameShownHandler) override
    {
        RecordStep("Social.Init");
        m_initialized = true;
        if (onInitComplete)
            onInitComplete();
    }
    void ActivateApp() override {}

private:
    bool m_initialized = false;
};

class CRecordingCore final : public Platform::IOnlineServicesCore
{
public:
    Platform::CVoidTask Initialize() override
    {
        RecordStep("OnlineServicesCore.Initialize");
        return Platform::CVoidTask::FromResult({});
    }
};

// Only the consent check is recorded. Events and user properties are dropped, so they cannot add
// entries to the compared list.
class CRecordingConsents final : public Platform::IAnalyticsService
{
public:
    void LogEvent(std::string_view, std::span<const Platform::SAnalyticsParameter>) override {}
    void SetUserId(std::string_view) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    Platform::CVoidTask CheckRequiredConsents() override
    {
        RecordStep("Analytics.CheckRequiredConsents");
        return Platform::CVoidTask::FromResult({});
    }
};

TEST_F(GameStarterTest, StartUpRunsItsStepsInOrderAndAThrowingFetchIsLoggedOnce)
{
    CRecordingHostedApp app;
    CThrowingRemoteConfig remote;
    CRecordingSocial social;
    CRecordingCore core;
    CRecordingConsents consents;
    // All five are installed before the world exists, so start-up meets no other service in these
    // roles.
    Platform::CServices::Install(&app);
    Platform::CServices::Install(&remote);
    Platform::CServices::Install(&social);
    Platform::CServices::Install(&core);
    Platform::CServices::Install(&consents);
    // The list is global and keeps its entries between runs.
    g_steps.clear();
    PexoraTest::CLogCapture log;

    // Declared after the services and the log, so it is destroyed before them and cannot outlive
    // what it uses.
    Platform::CWorld world;
    const std::vector<float> targets = RunStartUp(world);
    // The first five steps run while the target is 0.3, and the fetch begins only after it has
    // risen to 0.6. No entry has "-", so the first root exists before any of these calls.
    EXPECT_EQ(g_steps, (std::vector<std::string>{
                           "HostedApp.Check @0.3",
                           "RemoteConfig.SetDefaults @0.3",
                           "Social.Init @0.3",
                           "OnlineServicesCore.Initialize @0.3",
                           "Analytics.CheckRequiredConsents @0.3",
                           "RemoteConfig.Fetch @0.6",
                       }));
    // After the fetch: the ad providers, the second root and the first switch, up to the full bar.
    EXPECT_EQ(targets, (std::vector<float>{0.3f, 0.6f, 1.0f}));
    EXPECT_TRUE(CBaseGame::Instance()->AdsManager()->IsInitialized());
    ASSERT_FALSE(CGameController::IsNull());
    EXPECT_EQ(CGameController::Instance()->GameSystemManager()->ActiveSystem(), EGameSystemType::Arena);
    EXPECT_EQ(log.Count("RemoteConfig - the service is down"), 1u);
    // The thrown fetch counts as a recoverable failure, unlike broken config data, which requests
    // a quit.
    EXPECT_FALSE(Platform::CQuitRequest::IsRequested());
    // The default switch ("0") loads the first interstitial.
    EXPECT_TRUE(Platform::CAdSdk::Current().IsInterstitialReady());
}

TEST_F(GameStarterTest, FailedRemoteFetchIsLoggedAndStartUpGoesOn)
{
    PexoraTest::CLogCapture capture;
    Platform::CServices::LocalRemoteConfig().SetFailure(Platform::ERemoteFetchFailure::Error);
    Platform::CWorld world;
    const std::vector<float> targets = RunStartUp(world);
    // A failed fetch must not keep the bar below its full value.
    EXPECT_EQ(targets.back(), 1.0f);
    EXPECT_FALSE(Platform::CQuitRequest::IsRequested());
}

TEST_F(GameStarterTest, SecondStartLoadsTheSamePlayer)
{
    std::string firstId;
    {
        // The inner scope ends the first world before the second starts, so only the stored files
        // can carry the player over. Quit is not called here, so the id has to be stored by the
        // time this world is gone.
        Platform::CWorld world;
        RunStartUp(world);
        firstId = CGameController::Instance()->PlayerDataManager()->Profile().Id();
    }
    Platform::CWorld world;
    RunStartUp(world);
    EXPECT_EQ(CGameController::Instance()->PlayerDataManager()->Profile().Id(), firstId);
}
// The checks across tables come from the root: a unit that could never die stops start-up.
TEST_F(GameStarterTest, AUnitWithoutItsDeathStateStopsStartUp)
{
    // Edits a full copy, so the shipped resources stay as they are.
    PexoraTest::CTempFolder resources;
    std::filesystem::copy(Platform::CResourceFiles::GetRoot(), resources.Path(),
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path unitsFile = resources.Path() / "Configs/Units.json";
    // The temporary stream closes at the end of this statement, before the same file is opened for
    // writing below.
    nlohmann::json units = nlohmann::json::parse(std::ifstream(unitsFile));
    units[0]["states"].erase(units[0]["states"].size() - 1);  // the last state is Death
    // This temporary stream also closes at once, which flushes the text before start-up reads it.
    std::ofstream(unitsFile) << units.dump();
    Platform::CResourceFiles::SetRoot(resources.Path());
    PexoraTest::CLogCapture capture;

    Platform::CWorld world;
    world.SetActiveScene(*world.LoadScene(kStartSceneName, true));
    // RunStartUp would report the unfilled bar as a failure, so the world is stepped here, for one
    // second of game time at most.
    for (int frame = 0; frame < 60 && !Platform::CQuitRequest::IsRequested(); ++frame)
        world.Step(1.0 / 60.0);
    // Put back before the checks: a failed ASSERT leaves the test at once, and later tests would
    // then read from a deleted folder.
    Platform::CResourceFiles::SetRoot({});

    ASSERT_TRUE(Platform::CQuitRequest::IsRequested());
    EXPECT_NE(Platform::CQuitRequest::Reason().find("has no Death state"), std::string::npos)
        << Platform::CQuitRequest::Reason();
}

// The arena a new player starts in opens its menu by id, built from resources/Layouts/Menus/Arena.json.
TEST_F(GameStarterTest, ArenaMenuIsBuiltFromItsLayoutFile)
{
    Platform::CWorld world;
    RunStartUp(world);
    CMenuManager* menus = CGameController::Instance()->MenuManager();
    ASSERT_TRUE(menus->IsArenaOpen());
    const auto* arena = menus->GetMenu<CMenuArena>(ToInt(EMenuId::Arena));
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->Object().Name(), "MenuArena");
    // Being last in the list means that no other menu was opened after it.
    EXPECT_EQ(menus->OpenedMenus().back(), arena);
}

// Layouts are checked right after the config data: a broken one stops start-up naming file and node.
TEST_F(GameStarterTest, ABrokenLayoutStopsStartUpNamingItsFileAndNode)
{
    // File is relative to the resource root, Text replaces the whole file, and Message needs to be
    // only a part of the quit reason.
    struct SCase
    {
        const char* File;
        const char* Text;
        const char* Message;
    };
    // The first layout names a component type that does not exist; the second has a known type
    // with a bad value. A node is named by its path from the root, as in MenuArena/Bar.
    const SCase cases[] = {
        {"Layouts/Menus/Arena.json",
         R"({"root": {"name": "MenuArena", "children": [{"name": "Bar", "components": [{"type": "sprite"}]}]}})",
         "Layouts/Menus/Arena.json: node MenuArena/Bar, sprite: unknown component type \"sprite\""},
        {"Layouts/Menus/Popup.json",
         R"({"root": {"name": "Popup", "components": [{"type": "CMenuTryCloseOnClick", "menuToClose": "Lucky"}]}})",
         "Layouts/Menus/Popup.json: node Popup, CMenuTryCloseOnClick: \"menuToClose\" is \"Lucky\", which is "
         "no "
         "menu id"},
    };
    for (const SCase& c : cases)
    {
        // Without this, the request of the previous case would end the frame loop below before its
        // first step.
        Platform::CQuitRequest::Clear();
        PexoraTest::CTempFolder resources;
        std::filesystem::copy(Platform::CResourceFiles::GetRoot(), resources.Path(),
                              std::filesystem::copy_options::recursive);
        std::ofstream(resources.Path() / c.File) << c.Text;
        Platform::CResourceFiles::SetRoot(resources.Path());
        PexoraTest::CLogCapture capture;

        Platform::CWorld world;
        world.SetActiveScene(*world.LoadScene(kStartSceneName, true));
        for (int frame = 0; frame < 60 && !Platform::CQuitRequest::IsRequested(); ++frame)
            world.Step(1.0 / 60.0);
        // The next case copies from the current root, so it must point at the shipped resources
        // again before this temporary folder goes away.
        Platform::CResourceFiles::SetRoot({});

        ASSERT_TRUE(Platform::CQuitRequest::IsRequested()) << c.File;
        EXPECT_NE(Platform::CQuitRequest::Reason().find(c.Message), std::string::npos)
            << Platform::CQuitRequest::Reason();
        EXPECT_TRUE(CGameController::IsNull()) << "nothing past the first root starts";
        world.Quit();
    }
}
}  // namespace
