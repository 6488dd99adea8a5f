/*
 * Gives a battle arena a camera and the floating interface over its units. LoadLayouts registers
 * the layout files, and the constructor creates the camera and hands the battle a callback that
 * instantiates the overlays template. Both belong before the battle's Build, which copies the
 * camera and the callback into the arena's context. After Build the accessors search below the
 * arena's object for the managers. The rig keeps a reference to the battle, which must outlive it.
 */
#include "tests/game/battle/arena_overlays_rig.h"

#include <string>

#include "engine/foundation/bundles/asset_loader.h"
#include "engine/presentation/layout/layout_library.h"
#include "game/interface/floating/ui_floating_health_manager.h"
#include "game/interface/floating/ui_floating_number_manager.h"
#include "game/interface/floating/ui_floating_tier_manager.h"
#include "game/interface/interface_layout_components.h"
#include "game/model/camera/camera_controller.h"
#include "platform/camera/camera.h"
#include "platform/core/log.h"

namespace PexoraTest
{
namespace
{
constexpr const char* kLayouts[] = {"HealthPlayer", "HealthEnemy", "HealthBoss",
                                    "Number",       "Tier",        "UnitOverlays"};
constexpr const char* kOverlaysTemplate = "Floating/UnitOverlays";
// The game's battle view. [Units: wu]
constexpr glm::vec3 kCameraPosition{0.0f, 15.0f, -11.5f};
constexpr glm::vec3 kCameraLookAt{0.0f, 0.0f, 0.5f};
}  // namespace

bool CArenaOverlaysRig::LoadLayouts()
{
    // The lambda runs on the first call and its result is kept, so a failure stays a failure for
    // the rest of the process, with no second try.
    static const bool loaded = []
    {
        Pexora::RegisterInterfaceLayoutComponents();
        for (const char* name : kLayouts)
        {
            const std::string file = std::string("Layouts/Floating/") + name + ".json";
            const std::optional<std::string> text = VelmoEngine::CAssetLoader::ReadText(file);
            // Register answers with an error text or with nothing. A file that can't be read takes
            // its own path as the error, so both failures are logged and end the loop alike.
            const std::optional<std::string> error =
                text ? VelmoEngine::CLayoutLibrary::Register(file, *text) : std::optional<std::string>(file);
            if (error)
            {
                Platform::CLog::Error(*error);
                return false;
            }
        }
        return true;
    }();
    return loaded;
}

CArenaOverlaysRig::CArenaOverlaysRig(CBattleArena& owner) : battle(owner)
{
    Platform::CObject& rig = battle.world.CreateObject("CameraController");
    camera = rig.AddComponent<Pexora::CCameraController>();
    Platform::CObject& cameraObject = battle.world.CreateObject("GameCamera", &rig);
    cameraObject.Transform().SetPosition(kCameraPosition);
    cameraObject.Transform().LookAt(kCameraLookAt);
    camera->SetGameCamera(cameraObject.AddComponent<Platform::CCamera>());
    battle.camera = camera;
    // The callback captures nothing, so it stays valid even when the rig is gone.
    battle.buildOverlays = [](Platform::CObject& arena)
    { arena.World().Instantiate(kOverlaysTemplate, &arena); };
}

// Looks the manager up anew on each call through battle.arena, which is null until Build has run.
Pexora::CUiFloatingHealthManager* CArenaOverlaysRig::Health() const
{
    return battle.arena->Object().GetComponentInChildren<Pexora::CUiFloatingHealthManager>(true);
}

Pexora::CUiFloatingNumberManager* CArenaOverlaysRig::Numbers() const
{
    return battle.arena->Object().GetComponentInChildren<Pexora::CUiFloatingNumberManager>(true);
}

Pexora::CUiFloatingTierManager* CArenaOverlaysRig::Tiers() const
{
    return battle.arena->Object().GetComponentInChildren<Pexora::CUiFloatingTierManager>(true);
}
}  // namespace PexoraTest
