// The frame of a running battle of the largest real line-up with its health bars, damage numbers and
// tier badges, beside the same battle without them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/battle/arena/arena_scene.h"
#include "tests/game/battle/arena_overlays_rig.h"

namespace
{
using namespace Pexora;

constexpr uint32_t kSeed = 20240101u;
// Frames into the battle before timing starts, so the pools and buffers are warm.
constexpr int kWarmFrames = 60;

const std::vector<EUnit> kPlayers = {EUnit::Melee_04, EUnit::Melee_03, EUnit::Melee_03, EUnit::Melee_02,
                                     EUnit::Melee_02, EUnit::Melee_01, EUnit::Range_04, EUnit::Range_03,
                                     EUnit::Range_03, EUnit::Range_02, EUnit::Range_02, EUnit::Range_01};
const std::vector<EUnit> kEnemies = {EUnit::Melee_05, EUnit::Range_04, EUnit::Melee_03,
                                     EUnit::Range_03, EUnit::Melee_02, EUnit::Range_02,
                                     EUnit::Melee_01, EUnit::Range_01, EUnit::Melee_01};

// Each iteration is one frame; the battle starts again whenever a side has fallen.
void BattleFrame(benchmark::State& state, bool withOverlays)
{
    if (withOverlays && !PexoraTest::CArenaOverlaysRig::LoadLayouts())
    {
        state.SkipWithError("the floating layouts could not be loaded");
        return;
    }
    PexoraTest::CBattleArena battle;
    std::unique_ptr<PexoraTest::CArenaOverlaysRig> rig;
    if (withOverlays)
        rig = std::make_unique<PexoraTest::CArenaOverlaysRig>(battle);
    if (!battle.Build(kSeed, CArenaScene::kBoardWidth, CArenaScene::kBoardHeight) ||
        !battle.StartBattle(kPlayers, kEnemies))
    {
        state.SkipWithError("the battle could not be set up");
        return;
    }
    battle.Steps(kWarmFrames);
    for (auto _ : state)
    {
        if (battle.Units().GetAliveUnits(ETeam::Player) == 0 ||
            battle.Units().GetAliveUnits(ETeam::Enemy) == 0)
        {
            state.PauseTiming();
            battle.EndBattle();
            battle.StartBattle(kPlayers, kEnemies);
            state.ResumeTiming();
        }
        battle.world.Step(PexoraTest::CBattleArena::kFrameSeconds);
    }
    state.counters["units"] = static_cast<double>(kPlayers.size() + kEnemies.size());
}

void BM_BattleFrameBare_12v9(benchmark::State& state)
{
    BattleFrame(state, false);
}
void BM_BattleFrameWithOverlays_12v9(benchmark::State& state)
{
    BattleFrame(state, true);
}
BENCHMARK(BM_BattleFrameBare_12v9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameWithOverlays_12v9)->Unit(benchmark::kMicrosecond);
}  // namespace
