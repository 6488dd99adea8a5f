/*
 * Bundles references to the game-wide parts into one context of pointers, so none of those set
 * here is null. The context owns none of them, so they must outlive it. The inventory and the two
 * build callbacks keep their empty defaults for the caller to fill in.
 */
#include "game/battle/arena/arena_context.h"

#include <utility>

namespace Pexora
{
SArenaContext MakeArenaContext(IArenaServices& services, CInputController& input, CCameraController& camera,
                               IArenaScreen& gameScreen, IArenaMenus& menuManager,
                               CDailyChallengesManager& challenges, CGameSystemManager& gameSystems,
                               Platform::CPhysicsWorld& physics, SArenaHooks hooks)
{
    SArenaContext context;
    context.Services = &services;
    context.Input = &input;
    context.Camera = &camera;
    context.GameScreen = &gameScreen;
    context.MenuManager = &menuManager;
    context.Challenges = &challenges;
    context.GameSystems = &gameSystems;
    context.Physics = &physics;
    context.Hooks = std::move(hooks);
    return context;
}
}  // namespace Pexora
