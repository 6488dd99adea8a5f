#pragma once

#include <functional>

#include "engine/foundation/core/call_hook.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"

namespace Platform
{
class CObject;
class CPhysicsWorld;
}  // namespace Platform

namespace Pexora
{
class CCameraController;
class CDailyChallengesManager;
class CGameSystemManager;
class CInputController;
class IArenaInventory;
class IArenaMenus;
class IArenaScreen;
class IArenaServices;

// What the end of a battle reports to services that come up after the arena: analytics and ads. A hook
// left empty does nothing (VelmoEngine::CallHook).
struct SArenaHooks
{
    // "CompleteLevel" with the result and the completeness.
    std::function<void(EBattleResult result, float completeness)> CompleteLevel;
    // "CompleteLevelWin" or "CompleteLevelFail" with the level the battle was fought at.
    std::function<void(int level)> CompleteLevelWin;
    std::function<void(int level)> CompleteLevelFail;
    // "MergeUnit" with the new kind.
    std::function<void(EUnit unit)> Merge;
    // The battle's result and level, for the interstitial after a defeat.
    std::function<void(EBattleResult result, int level)> BattleEndedForAds;
};

// The game-wide parts the arena works with, handed over by whoever owns them (the game controller, a
// test, the scripted player). Services is required; a missing part is skipped where the arena would
// call it.
struct SArenaContext
{
    IArenaServices* Services = nullptr;
    CInputController* Input = nullptr;
    CCameraController* Camera = nullptr;
    IArenaScreen* GameScreen = nullptr;
    IArenaMenus* MenuManager = nullptr;
    // The arena menu's inventory drawer; none below its level or before the menus exist.
    IArenaInventory* Inventory = nullptr;
    CDailyChallengesManager* Challenges = nullptr;
    CGameSystemManager* GameSystems = nullptr;
    // Where the board cells' colliders go, for taps and the drawer's ray test.
    Platform::CPhysicsWorld* Physics = nullptr;
    SArenaHooks Hooks;
    // Puts the interface that hangs over the units (health bars, damage numbers, tier badges) below the
    // arena object while it is built; none in a bare arena.
    std::function<void(Platform::CObject& arena)> BuildOverlays;
    // Puts the popups that an arena entry may open below the arena object; none in a bare arena.
    std::function<void(Platform::CObject& arena)> BuildTriggers;
};

// The context of an arena in the running game, every game-wide part present but the inventory drawer,
// which comes with the arena menu. The game controller and the test rig both build theirs here.
SArenaContext MakeArenaContext(IArenaServices& services, CInputController& input, CCameraController& camera,
                               IArenaScreen& gameScreen, IArenaMenus& menuManager,
                               CDailyChallengesManager& challenges, CGameSystemManager& gameSystems,
                               Platform::CPhysicsWorld& physics, SArenaHooks hooks);
}  // namespace Pexora
