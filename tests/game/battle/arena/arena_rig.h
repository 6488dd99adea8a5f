#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_services.h"
#include "game/interface/menu_arena.h"
#include "game/interface/menu_manager.h"
#include "game/interface/screen/game_screen.h"
#include "game/model/camera/camera_controller.h"
#include "game/model/config/resources.h"
#include "game/model/economy/daily_challenges_manager.h"
#include "game/model/economy/economy_controller.h"
#include "game/model/input/input_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/player_data/save_handler_pexora.h"
#include "game/model/systems/game_system_manager.h"
#include "game/model/systems/scene_manager.h"
#include "platform/input/scripted_input_source.h"
#include "platform/object/world.h"
#include "platform/physics/physics_world.h"
#include "tests/common/fake_rewarded_ads.h"
#include "tests/common/temp_storage.h"

namespace PexoraTest
{
// The shipped designer data, loaded once for the binary.
const Pexora::CResources& ArenaResources();

// The units' game-wide services over a real player and economy; sounds and loops are recorded.
class CRecordingArenaServices final : public Pexora::IArenaServices
{
public:
    CRecordingArenaServices(Pexora::CPlayerDataManager& playerData, const Pexora::CEconomyController& economy)
        : playerDataManager(playerData), economyController(economy)
    {
    }

    const Pexora::CResources& Resources() const override { return ArenaResources(); }
    Pexora::CPlayerDataManager& PlayerData() override { return playerDataManager; }
    const Pexora::CEconomyController& Economy() const override { return economyController; }
    void PlaySound(Pexora::EAudio sound) override { Sounds.push_back(sound); }
    uint32_t PlayLoop(Pexora::EAudio sound) override
    {
        Loops.push_back(sound);
        return static_cast<uint32_t>(Loops.size());
    }
    void FadeOutLoop(uint32_t loop, float seconds) override
    {
        FadedLoops.push_back(loop);
        LastFadeSeconds = seconds;
    }
    void AddCameraNoise(float /*intensity*/) override {}

    int Count(Pexora::EAudio sound) const;

    std::vector<Pexora::EAudio> Sounds;
    std::vector<Pexora::EAudio> Loops;
    std::vector<uint32_t> FadedLoops;
    float LastFadeSeconds = 0.0f;

private:
    Pexora::CPlayerDataManager& playerDataManager;
    const Pexora::CEconomyController& economyController;
};

// Everything the arena works with, as the game controller wires it: a loaded player on temporary
// storage, its economy and daily challenges, the input controller on a scripted source, a camera looking
// straight down on the board, the game screen, the menus, the game-system manager and a physics world.
// Build() loads the arena scene through the game-system manager, which starts the first round. The
// hooks append to Log.
class CArenaRig
{
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr float kCameraHeight = 30.0f;  // [Units: wu]

    // layoutMenus: the arena menu and the extra-units offer are built from their layout files and
    // given the economy, the challenges, the ads below and analytics that append to Log; moreMenus are
    // built beside them.
    explicit CArenaRig(bool layoutMenus = false, std::vector<VelmoEngine::CMenuReference> moreMenus = {});
    ~CArenaRig();

    // Switches to the arena game system and steps until its first round has started.
    void Build();
    void Step(int frames = 1);
    // Steps until the predicate holds; false when it did not within the frames.
    template <typename F>
    bool StepUntil(F&& predicate, int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (predicate())
                return true;
            Step();
        }
        return predicate();
    }

    // The screen point over a world point, for the scripted pointer.
    glm::vec2 ScreenPoint(const glm::vec3& world) const;
    // A press, a move over several frames and a release, as a finger drags.
    void Drag(const glm::vec3& from, const glm::vec3& to);

    // No player unit left: off the board, out of the inventory and out of the save.
    void ResetPlayerUnits();

    Pexora::CArena& Arena() const { return *arena; }
    Pexora::CPlayerDataUnits& SavedUnits() { return playerData.Units(); }
    Pexora::CPlayerDataProgress& Progress() { return playerData.Progress(); }
    int Coins() const;

    CTempStorage storage;
    Platform::CWorld world;
    Pexora::CSaveHandlerPexora saveHandler;
    Pexora::CPlayerDataManager playerData{saveHandler, ArenaResources()};
    Pexora::CEconomyController economy{playerData, ArenaResources().Units()};
    CRecordingArenaServices services{playerData, economy};
    Platform::CPhysicsWorld physics;
    Platform::CScriptedInputSource input{{540, 960}};
    Pexora::CInputController* inputController = nullptr;
    Pexora::CCameraController* camera = nullptr;
    Pexora::CGameScreen* gameScreen = nullptr;
    Pexora::CMenuManager* menus = nullptr;
    Pexora::CSceneManager* sceneManager = nullptr;
    Pexora::CGameSystemManager* gameSystems = nullptr;
    Platform::CObject* challengesHost = nullptr;
    std::unique_ptr<Pexora::CDailyChallengesManager> challenges;
    Pexora::SArenaContext context;
    CFakeRewardedAds ads;
    std::vector<std::string> Log;

private:
    Pexora::CArena* arena = nullptr;
};
}  // namespace PexoraTest
