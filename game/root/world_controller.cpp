/*
 * Connects the world map to the menus, camera, input and audio reached through the two roots. Init
 * finds the world among the object's children and hands it these services; Enable moves the
 * camera, opens the menus and starts the ambient music; Disable closes the menus and fades the
 * music out. The ambient handler is held from Enable to Disable and is null outside that span.
 */
#include "game/root/world_controller.h"

#include <limits>

#include "engine/foundation/audio/audio_source_handler.h"
#include "game/interface/menu_manager.h"
#include "game/menus/world/menu_world.h"
#include "game/model/audio/audio_controller.h"
#include "game/model/camera/camera_controller.h"
#include "game/model/camera/camera_movement.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/world/world.h"
#include "game/model/world/world_movement.h"
#include "game/root/base_game.h"
#include "game/root/game_controller.h"
#include "platform/object/object.h"

namespace Pexora
{
void CWorldController::Init()
{
    CGameSystem::Init();
    world = Object().GetComponentInChildren<CWorld>(true);
    CBaseGame* baseGame = CBaseGame::Instance();
    CGameController* gameController = CGameController::Instance();
    // Without a CWorld below the object, world stays null, which Enable checks before it uses it.
    if (world == nullptr || baseGame == nullptr || gameController == nullptr)
        return;
    CMenuWorld* menuWorld = gameController->MenuManager()->GetMenu<CMenuWorld>(ToInt(EMenuId::World));
    world->Init({baseGame->Resources(), gameController->InputController(), gameController->CameraController(),
                 menuWorld, baseGame->AudioController()});
    // The menu gets the movement only after world->Init has run.
    if (menuWorld != nullptr)
        menuWorld->SetWorldMovement(world->Movement());
}

// Needs both roots. A level for which GetConfig finds no arena gives Garden.
EArena CWorldController::GetCurrentArena() const
{
    const CResources* resources = CBaseGame::Instance()->Resources();
    const int level = CGameController::Instance()->PlayerDataManager()->Progress().Level();
    const CConfigArena* arena = resources->Arenas().GetConfig(level);
    return arena != nullptr ? arena->Id() : EArena::Garden;
}

void CWorldController::Enable()
{
    CGameSystem::Enable();
    CGameController* gameController = CGameController::Instance();
    gameController->CameraController()->Movement()->AddCommand(
        SCameraCommand(ECameraPosition::World, ECameraMovement::Force, glm::vec3(0.0f)));
    if (world != nullptr)
        world->Movement()->Enable(GetCurrentArena());
    CMenuManager* menus = gameController->MenuManager();
    menus->OpenWorld(true);
    menus->OpenMenu(ToInt(EMenuId::MainPanel), {}, {}, false, std::nullopt);
    menus->TryOpenOfflineEarnings();
    ambientHandler = &CBaseGame::Instance()->AudioController()->PlayClip(EAudio::AmbientMenuMusic, true);
    ambientHandler->FadeIn(kMusicFadeInSeconds, std::numeric_limits<float>::quiet_NaN(), nullptr);
}

void CWorldController::Disable()
{
    CGameSystem::Disable();
    CGameController::Instance()->MenuManager()->CloseAllMenus();
    if (ambientHandler != nullptr)
    {
        // The callback captures this local pointer instead of the controller, so it does not
        // depend on the member, which is already null by then. Clearing the member first makes a
        // second Disable skip the fade.
        VelmoEngine::IAudioSourceHandler* handler = ambientHandler;
        ambientHandler = nullptr;
        handler->FadeOut(kMusicFadeOutSeconds, 0.0f, [handler] { handler->StopPlaying(); });
    }
}
}  // namespace Pexora
