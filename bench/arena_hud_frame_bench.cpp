// The whole game's frame during a battle of the largest real line-up, with its full interface (game
// screen and counters, the arena menu with its buy bar, the drawer, the status labels, the unit
// overlays over all 21 units) beside the same frame with every interface canvas switched off. The
// difference is what the interface costs a battle frame; BM_BattleFrameBare_12v9 (unit_overlays_bench)
// is the battle alone, without the game around it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/application.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/units/unit_manager.h"
#include "platform/input/scripted_input_source.h"
#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "platform/window/headless_window.h"
#include "tests/app/game_arena_battle.h"
#include "tests/app/scratch_folder.h"

namespace
{
using namespace Pexora;

constexpr double kFrameSeconds = CApplication::kHeadlessFrameSeconds;
// The first round has started and its menus have settled. [Units: frames]
constexpr int kSettleFrames = 240;
// Into the battle before timing starts, so the pools and buffers are warm. [Units: frames]
constexpr int kWarmFrames = 60;
// A battle starts again before a side falls, so the timed frames never hold the end of a battle.
constexpr int kFewestStanding = 3;

void Frame(CApplication& app)
{
    app.Window().Poll();
    app.World().Step(kFrameSeconds);
}

// Switches off every canvas that no canvas holds: the whole interface, overlays included.
void SwitchInterfaceOff(Platform::CWorld& world)
{
    std::vector<Platform::CCanvas*> canvases;
    world.FindObjectsOfType(canvases);
    for (Platform::CCanvas* canvas : canvases)
        if (canvas->Object().Parent() == nullptr ||
            canvas->Object().Parent()->GetComponentInParent<Platform::CCanvas>() == nullptr)
            canvas->Object().SetActive(false);
}

bool NearTheEnd(const CArena& arena)
{
    return arena.UnitManager().GetAliveUnits(ETeam::Player) < kFewestStanding ||
           arena.UnitManager().GetAliveUnits(ETeam::Enemy) < kFewestStanding;
}

// Each iteration is one frame of the game.
void GameBattleFrame(benchmark::State& state, bool withInterface)
{
    const PexoraTest::CScratchFolder scratch;
    SAppOptions options;
    options.Headless = true;
    options.Seed = 1;
    options.DataDir = (scratch.Path() / "data").string();
    CApplication app(options);
    if (!app.Start(std::make_unique<Platform::CHeadlessWindow>(),
                   std::make_unique<Platform::CScriptedInputSource>()))
    {
        state.SkipWithError("the game could not start");
        return;
    }
    for (int i = 0; i < kSettleFrames || PexoraTest::ActiveGameArena() == nullptr; ++i)
        if (i > 10 * kSettleFrames)
        {
            state.SkipWithError("the game opened no arena");
            return;
        }
        else
            Frame(app);
    CArena& arena = *PexoraTest::ActiveGameArena();
    if (!withInterface)
        SwitchInterfaceOff(app.World());
    if (!PexoraTest::StartLargestBattle(arena))
    {
        state.SkipWithError("the battle could not be set up");
        return;
    }
    for (int i = 0; i < kWarmFrames; ++i)
        Frame(app);
    for (auto _ : state)
    {
        if (NearTheEnd(arena))
        {
            state.PauseTiming();
            PexoraTest::StartLargestBattle(arena);
            state.ResumeTiming();
        }
        Frame(app);
    }
    state.counters["units"] = static_cast<double>(PexoraTest::LargestPlayerLineUp().size() +
                                                  PexoraTest::LargestEnemyLineUp().size());
}

void BM_GameBattleFrameWithInterface_12v9(benchmark::State& state)
{
    GameBattleFrame(state, true);
}
void BM_GameBattleFrameInterfaceOff_12v9(benchmark::State& state)
{
    GameBattleFrame(state, false);
}
BENCHMARK(BM_GameBattleFrameWithInterface_12v9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameBattleFrameInterfaceOff_12v9)->Unit(benchmark::kMicrosecond);
}  // namespace
