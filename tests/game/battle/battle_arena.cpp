/*
 * Builds a battle arena in its own world, fills it with units and steps it in fixed frames of 1/60
 * s. Build comes first, because spawning and ending a battle go through the arena pointer it sets.
 * The tables are loaded once and shared, while the fake services belong to one arena and count
 * what the battle asks of them. EndBattle empties the arena so that another fight can follow in
 * the same world.
 */
#include "tests/game/battle/battle_arena.h"

#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/arena/arena_scene.h"
#include "game/battle/arena/arena_templates.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/object/object.h"

namespace PexoraTest
{
using namespace Pexora;

namespace
{
struct SLoadedResources
{
    CResources Resources;
    bool Loaded = false;

    SLoadedResources()
    {
        const SConfigLoadResult result = Resources.Init();
        Loaded = result.IsOk();
        if (!Loaded)
            Platform::CLog::Error(result.Message);
    }
};

// The function-local static loads at the first request, from whichever accessor it comes, and
// keeps the result even when the load failed.
const SLoadedResources& LoadedResources()
{
    static const SLoadedResources resources;
    return resources;
}
}  // namespace

const CResources& BattleResources()
{
    return LoadedResources().Resources;
}

bool BattleResourcesLoaded()
{
    return LoadedResources().Loaded;
}

CFakeArenaServices::CFakeArenaServices()
    : playerData(saveHandler, BattleResources()), economy(playerData, BattleResources().Units())
{
}

// Handles count up from 1, which leaves 0 free to mean no loop in FadeOutLoop.
uint32_t CFakeArenaServices::PlayLoop(EAudio /*sound*/)
{
    return static_cast<uint32_t>(++loopsStarted);
}

void CFakeArenaServices::FadeOutLoop(uint32_t loop, float seconds)
{
    if (loop != 0)
        ++loopsFaded;
    lastFadeSeconds = seconds;
}

void CFakeArenaServices::AddCameraNoise(float intensity)
{
    ++shakes;
    lastShake = intensity;
}

bool CBattleArena::Build(uint32_t seed, int boardWidth, int boardHeight)
{
    if (!BattleResourcesLoaded())
        return false;
    // Seeded before the arena is built, so that shared random draws made while building repeat
    // too.
    Platform::CRandom::Shared().Seed(seed);
    RegisterArenaTemplates();
    SArenaContext context;
    // The context carries the address of a member, so this object must stay in place while the
    // arena lives.
    context.Services = &services;
    context.Camera = camera;
    context.BuildOverlays = buildOverlays;
    arena = &CArenaScene::BuildArena(world, context, boardWidth, boardHeight);
    return arena->Init();
}

void CBattleArena::Steps(int frames)
{
    for (int i = 0; i < frames; ++i)
        world.Step(kFrameSeconds);
}

// Does nothing when the frame is already reached.
void CBattleArena::StepToFrame(uint64_t frame)
{
    while (Frame() < frame)
        world.Step(kFrameSeconds);
}

CUnitBase* CBattleArena::Spawn(EUnit kind, ETeam team)
{
    return Units().Spawn(kind, team);
}

CUnitBase* CBattleArena::SpawnAt(EUnit kind, ETeam team, Vector2Int cell)
{
    return Units().Spawn(SUnit(kind, team, cell));
}

// Players go first. The first failed spawn ends it, and the units spawned before it stay on the
// board.
bool CBattleArena::SpawnLineUps(std::span<const EUnit> players, std::span<const EUnit> enemies)
{
    for (EUnit kind : players)
        if (Spawn(kind, ETeam::Player) == nullptr)
            return false;
    for (EUnit kind : enemies)
        if (Spawn(kind, ETeam::Enemy) == nullptr)
            return false;
    return true;
}

bool CBattleArena::StartBattle(std::span<const EUnit> players, std::span<const EUnit> enemies)
{
    return SpawnLineUps(players, enemies) && arena->LevelController().TryStartBattle();
}

void CBattleArena::EndBattle()
{
    // A fight started straight on the unit manager bypasses the level controller, so the flag is
    // cleared just when it is set.
    if (arena->LevelController().IsBattleActive())
        arena->LevelController().SetBattleActive(false);
    Units().Release();
    Projectiles().Release();
    Grid().ReleaseUnits();
}
}  // namespace PexoraTest
