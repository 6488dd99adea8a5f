// One battle frame (world.Step of a running battle: units, projectiles, effects, the crowd and the
// battle check) beside the bare Detour crowd update for the same agents on the same mesh.
#include <cstdint>
#include <memory>
#include <vector>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include "game/battle/arena_scene.h"
#include "platform/navigation/nav_agent.h"
#include "tests/game/battle/battle_arena.h"

namespace
{
using namespace Pexora;

constexpr uint32_t kSeed = 20240101u;
constexpr float kFrameSeconds = static_cast<float>(PexoraTest::CBattleArena::kFrameSeconds);
// How often a chasing unit looks for its nearest enemy again, as the chase state does. [Units: frames]
constexpr int kRetargetFrames = 10;
// The bare crowd starts over from the battle's first positions after this long. [Units: frames]
constexpr int kCrowdRunFrames = 600;

struct SLineUp
{
    std::vector<EUnit> Players;
    std::vector<EUnit> Enemies;
    int BoardWidth = 0;
    int BoardHeight = 0;
};

// The largest line-up of the game: a full player half of the real board against a random line-up's
// nine units.
SLineUp LargestRealLineUp()
{
    return {{EUnit::Melee_04, EUnit::Melee_03, EUnit::Melee_03, EUnit::Melee_02, EUnit::Melee_02,
             EUnit::Melee_01, EUnit::Range_04, EUnit::Range_03, EUnit::Range_03, EUnit::Range_02,
             EUnit::Range_02, EUnit::Range_01},
            {EUnit::Melee_05, EUnit::Range_04, EUnit::Melee_03, EUnit::Range_03, EUnit::Melee_02,
             EUnit::Range_02, EUnit::Melee_01, EUnit::Range_01, EUnit::Melee_01},
            CArenaScene::kBoardWidth,
            CArenaScene::kBoardHeight};
}

// A hundred units a side on a board of ten columns and twenty rows, every kind of the first four
// ranks in turn.
SLineUp StressLineUp()
{
    constexpr int kPerTeam = 100;
    constexpr EUnit kKinds[] = {EUnit::Melee_01, EUnit::Range_01, EUnit::Melee_02, EUnit::Range_02,
                                EUnit::Melee_03, EUnit::Range_03, EUnit::Melee_04, EUnit::Range_04};
    SLineUp lineUp{{}, {}, 10, 20};
    for (int i = 0; i < kPerTeam; ++i)
    {
        lineUp.Players.push_back(kKinds[i % std::size(kKinds)]);
        lineUp.Enemies.push_back(kKinds[(i + 3) % std::size(kKinds)]);
    }
    return lineUp;
}

bool StartBattle(PexoraTest::CBattleArena& battle, const SLineUp& lineUp)
{
    return battle.Build(kSeed, lineUp.BoardWidth, lineUp.BoardHeight) &&
           battle.StartBattle(lineUp.Players, lineUp.Enemies);
}

bool BattleOver(const PexoraTest::CBattleArena& battle)
{
    return battle.Units().GetAliveUnits(ETeam::Player) == 0 ||
           battle.Units().GetAliveUnits(ETeam::Enemy) == 0;
}

void BattleFrame(benchmark::State& state, const SLineUp& lineUp)
{
    auto battle = std::make_unique<PexoraTest::CBattleArena>();
    if (!StartBattle(*battle, lineUp))
    {
        state.SkipWithError("the battle could not be set up");
        return;
    }
    int64_t battles = 1;
    for (auto _ : state)
    {
        battle->world.Step(PexoraTest::CBattleArena::kFrameSeconds);
        // A decided battle starts again on a fresh arena, so every phase of a fight is measured in its
        // share and no evaluation or save of the last one runs on.
        if (BattleOver(*battle))
        {
            state.PauseTiming();
            battle = std::make_unique<PexoraTest::CBattleArena>();
            StartBattle(*battle, lineUp);
            ++battles;
            state.ResumeTiming();
        }
    }
    state.counters["units"] = static_cast<double>(lineUp.Players.size() + lineUp.Enemies.size());
    state.counters["frames_per_battle"] =
        static_cast<double>(state.iterations()) / static_cast<double>(battles);
}

// The battle's own crowd agents copied into a second crowd over the same mesh, with their parameters
// and first positions; each walks toward the nearest agent of the other half of the board.
class CBareCrowd
{
public:
    bool Init(PexoraTest::CBattleArena& battle)
    {
        dtCrowd& source = *battle.NavMesh().Crowd().Raw();
        crowd = dtAllocCrowd();
        if (crowd == nullptr || !crowd->init(CArenaNavMesh::kMaxAgents, CArenaNavMesh::kMaxAgentRadius,
                                             battle.NavMesh().Surface().Mesh()))
            return false;
        for (int slot = 0; slot < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS; ++slot)
            crowd->setObstacleAvoidanceParams(slot, source.getObstacleAvoidanceParams(slot));
        for (int i = 0; i < source.getAgentCount(); ++i)
        {
            const dtCrowdAgent* agent = source.getAgent(i);
            if (!agent->active)
                continue;
            SStart start{agent->params, {agent->npos[0], agent->npos[1], agent->npos[2]}};
            // Units wait idle at the start; in the bare crowd everyone walks at the unit's speed.
            start.Params.maxSpeed =
                static_cast<const Platform::CNavAgent*>(agent->params.userData)->Settings().Speed;
            start.Params.userData = nullptr;
            starts.push_back(start);
        }
        Restart();
        return !starts.empty();
    }
    ~CBareCrowd() { dtFreeCrowd(crowd); }

    void Restart()
    {
        for (int i = 0; i < crowd->getAgentCount(); ++i)
            if (crowd->getAgent(i)->active)
                crowd->removeAgent(i);
        indices.clear();
        for (const SStart& start : starts)
            indices.push_back(crowd->addAgent(start.Position, &start.Params));
        Retarget();
    }

    // Toward the nearest agent of the other half (the board's halves meet at z = 0).
    void Retarget()
    {
        for (int index : indices)
        {
            const dtCrowdAgent* agent = crowd->getAgent(index);
            const dtCrowdAgent* nearest = nullptr;
            float best = 0.0f;
            for (int other : indices)
            {
                const dtCrowdAgent* candidate = crowd->getAgent(other);
                if ((candidate->npos[2] < 0.0f) == (agent->npos[2] < 0.0f))
                    continue;
                const float distance = dtVdistSqr(agent->npos, candidate->npos);
                if (nearest == nullptr || distance < best)
                {
                    nearest = candidate;
                    best = distance;
                }
            }
            if (nearest != nullptr)
                crowd->requestMoveTarget(index, nearest->corridor.getFirstPoly(), nearest->npos);
        }
    }

    void Update() { crowd->update(kFrameSeconds, nullptr); }
    size_t Agents() const { return indices.size(); }

private:
    struct SStart
    {
        dtCrowdAgentParams Params;
        float Position[3];
    };

    dtCrowd* crowd = nullptr;
    std::vector<SStart> starts;
    std::vector<int> indices;
};

void RawCrowdUpdate(benchmark::State& state, const SLineUp& lineUp)
{
    PexoraTest::CBattleArena battle;
    CBareCrowd bare;
    if (!StartBattle(battle, lineUp) || !bare.Init(battle))
    {
        state.SkipWithError("the crowd could not be set up");
        return;
    }
    int frame = 0;
    for (auto _ : state)
    {
        bare.Update();
        ++frame;
        if (frame % kRetargetFrames != 0)
            continue;
        state.PauseTiming();
        if (frame % kCrowdRunFrames == 0)
            bare.Restart();
        else
            bare.Retarget();
        state.ResumeTiming();
    }
    state.counters["units"] = static_cast<double>(bare.Agents());
}

void BM_BattleFrame_12v9(benchmark::State& state)
{
    BattleFrame(state, LargestRealLineUp());
}
void BM_RawCrowdUpdate_12v9(benchmark::State& state)
{
    RawCrowdUpdate(state, LargestRealLineUp());
}
void BM_BattleFrame_100v100(benchmark::State& state)
{
    BattleFrame(state, StressLineUp());
}
void BM_RawCrowdUpdate_100v100(benchmark::State& state)
{
    RawCrowdUpdate(state, StressLineUp());
}

BENCHMARK(BM_BattleFrame_12v9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawCrowdUpdate_12v9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrame_100v100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawCrowdUpdate_100v100)->Unit(benchmark::kMicrosecond);
}  // namespace
