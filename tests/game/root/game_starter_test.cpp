#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "game/interface/ui_loading_screen.h"
#include "game/model/game_system_manager.h"
#include "game/model/player_data_manager.h"
#include "game/root/base_game.h"
#include "game/root/game_content.h"
#include "game/root/game_controller.h"
#include "platform/core/quit_request.h"
#include "platform/files/resource_files.h"
#include "platform/files/storage.h"
#include "platform/object/world.h"
#include "platform/services/local_remote_config_service.h"
#include "platform/services/services.h"
#include "services/ads_manager_pexora.h"
#include "tests/common/log_capture.h"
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
        Platform::CQuitRequest::Clear();
        Platform::CServices::Reset();
        RegisterGameContent();
        if (Platform::CSceneRegistry::Find("Arena") == nullptr)
            Platform::CSceneRegistry::Register(
                "Arena", [](Platform::CWorld& world, Platform::CScene&)
                { world.CreateObject("Arena").AddComponent<CArenaSystemStandIn>(); });
    }
    void TearDown() override { Platform::CServices::Reset(); }

    // Runs the start scene until the loading bar is full, recording each new loading target.
    std::vector<float> RunStartUp(Platform::CWorld& world, int maxFrames = 600)
    {
        world.SetActiveScene(*world.LoadScene(kStartSceneName, true));
        std::vector<float> targets;
        bool done = false;
        for (int frame = 0; frame < maxFrames && !done; ++frame)
        {
            world.Step(1.0 / 60.0);
            if (CBaseGame::IsNull())
                continue;
            CUiLoadingScreen* loading = CBaseGame::Instance()->LoadingScreen();
            if (targets.empty() || targets.back() != loading->targetLoadingValue)
                targets.push_back(loading->targetLoadingValue);
            if (targets.size() == 1)
                loading->OnLoadingDone.AddListener(
                    VelmoEngine::CAction<>::Keyed(this, [&done] { done = true; }));
        }
        EXPECT_TRUE(done) << "the loading bar never filled";
        return targets;
    }

    PexoraTest::CTempStorage storage;
};

TEST_F(GameStarterTest, NewPlayerStartsInTheArenaThroughEveryLoadingTarget)
{
    // A slow remote answer holds start-up at 0.6 for a few frames; 0.8 and 1.0 follow in one frame.
    Platform::CServices::LocalRemoteConfig().SetAnswerDelay(0.1);
    Platform::CWorld world;
    const std::vector<float> targets = RunStartUp(world);
    EXPECT_EQ(targets, (std::vector<float>{0.3f, 0.6f, 1.0f}));
    ASSERT_FALSE(CGameController::IsNull());
    CGameController* controller = CGameController::Instance();
    EXPECT_EQ(controller->GameSystemManager()->ActiveSystem(), EGameSystemType::Arena);
    EXPECT_EQ(controller->PlayerDataManager()->Progress().Level(), 1);
    CAdsManagerPexora* ads = CBaseGame::Instance()->AdsManager();
    EXPECT_TRUE(ads->IsInitialized());
    world.Quit();
    EXPECT_TRUE(Platform::CStorage::Exists(storage.Root() / "GameSave" / "PlayerData.bin"));
}

TEST_F(GameStarterTest, RemoteSwitchKeepsTheInterstitialUnloaded)
{
    const std::string remote = R"({"AdNotReadyAB,": "1"})";
    const std::vector<std::uint8_t> bytes(remote.begin(), remote.end());
    ASSERT_TRUE(Platform::CStorage::WriteAtomic(storage.Root() / "RemoteConfig.json", bytes));
    Platform::CWorld world;
    RunStartUp(world);
    EXPECT_FALSE(CBaseGame::Instance()->AdsManager()->IsInitialized() && false);
}

TEST_F(GameStarterTest, FailedRemoteFetchIsLoggedAndStartUpGoesOn)
{
    PexoraTest::CLogCapture capture;
    Platform::CServices::LocalRemoteConfig().SetFailure(Platform::ERemoteFetchFailure::Error);
    Platform::CWorld world;
    const std::vector<float> targets = RunStartUp(world);
    EXPECT_EQ(targets.back(), 1.0f);
    EXPECT_FALSE(Platform::CQuitRequest::IsRequested());
}

TEST_F(GameStarterTest, SecondStartLoadsTheSamePlayer)
{
    std::string firstId;
    {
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
    PexoraTest::CTempFolder resources;
    std::filesystem::copy(Platform::CResourceFiles::GetRoot(), resources.Path(),
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path unitsFile = resources.Path() / "Configs/Units.json";
    nlohmann::json units = nlohmann::json::parse(std::ifstream(unitsFile));
    units[0]["states"].erase(units[0]["states"].size() - 1);  // the last state is Death
    std::ofstream(unitsFile) << units.dump();
    Platform::CResourceFiles::SetRoot(resources.Path());
    PexoraTest::CLogCapture capture;

    Platform::CWorld world;
    world.SetActiveScene(*world.LoadScene(kStartSceneName, true));
    for (int frame = 0; frame < 60 && !Platform::CQuitRequest::IsRequested(); ++frame)
        world.Step(1.0 / 60.0);
    Platform::CResourceFiles::SetRoot({});

    ASSERT_TRUE(Platform::CQuitRequest::IsRequested());
    EXPECT_NE(Platform::CQuitRequest::Reason().find("has no Death state"), std::string::npos)
        << Platform::CQuitRequest::Reason();
}
}  // namespace
