/*
 * Ties the arena to the game system's life: Init prepares it, Enable aims the camera and starts a
 * round, Disable releases it. An arena that fails to initialise is dropped to null, which the
 * other two methods treat as nothing to do.
 */
#include "game/battle/arena/arena_controller.h"

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/model/camera/camera_controller.h"
#include "game/model/camera/camera_movement.h"
#include "platform/core/log.h"
#include "platform/object/object.h"

namespace Pexora
{
void CArenaController::Init()
{
    CGameSystem::Init();
    arena = GetComponentInChildren<CArena>(true);
    if (arena == nullptr || !arena->Init())
    {
        Platform::CLog::Error("The arena scene has no working arena", &Object());
        arena = nullptr;
    }
}

void CArenaController::Enable()
{
    CGameSystem::Enable();
    if (arena == nullptr)
        return;
    // This forced command is added before the plain one for the same position that the level
    // controller adds while starting the round.
    if (CCameraController* camera = arena->Context().Camera;
        camera != nullptr && camera->Movement() != nullptr)
        camera->Movement()->AddCommand(SCameraCommand(ECameraPosition::Arena, ECameraMovement::Force));
    arena->LevelController().Enable();
}

void CArenaController::Disable()
{
    CGameSystem::Disable();
    if (arena != nullptr)
        arena->Release();
}
}  // namespace Pexora
