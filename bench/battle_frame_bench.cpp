// Whole battles, from the start until one side has no unit standing, reported per frame: the battle's
// frame (world.Step: units, projectiles, effects, the crowd and the battle check) beside the bare Detour
// crowd update of the very same agents, replayed frame by frame into a second crowd on the same mesh.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include "game/battle/arena/arena_scene.h"
#include "tests/game/battle/battle_arena.h"

namespace
{
using namespace Pexora;
using CClock = std::chrono::steady_clock;

constexpr uint32_t kSeed = 20240101u;
constexpr float kFrameSeconds = static_cast<float>(PexoraTest::CBattleArena::kFrameSeconds);
// A battle still running after three minutes has gone wrong. [Units: frames]
constexpr int kMaxBattleFrames = 3 * 60 * 60;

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

std::unique_ptr<PexoraTest::CBattleArena> StartBattle(const SLineUp& lineUp)
{
    auto battle = std::make_unique<PexoraTest::CBattleArena>();
    if (!battle->Build(kSeed, lineUp.BoardWidth, lineUp.BoardHeight) ||
        !battle->StartBattle(lineUp.Players, lineUp.Enemies))
        return nullptr;
    return battle;
}

bool BattleOver(const PexoraTest::CBattleArena& battle)
{
    return battle.Units().GetAliveUnits(ETeam::Player) == 0 ||
           battle.Units().GetAliveUnits(ETeam::Enemy) == 0;
}

double Seconds(CClock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// Each iteration is one whole battle; its time is the battle's mean frame.
void BattleFrame(benchmark::State& state, const SLineUp& lineUp)
{
    int64_t frames = 0;
    for (auto _ : state)
    {
        const std::unique_ptr<PexoraTest::CBattleArena> battle = StartBattle(lineUp);
        if (!battle)
        {
            state.SkipWithError("the battle could not be set up");
            return;
        }
        int battleFrames = 0;
        const CClock::time_point start = CClock::now();
        for (; battleFrames < kMaxBattleFrames && !BattleOver(*battle); ++battleFrames)
            battle->world.Step(PexoraTest::CBattleArena::kFrameSeconds);
        const CClock::duration elapsed = CClock::now() - start;
        if (!BattleOver(*battle))
        {
            state.SkipWithError("the battle did not end");
            return;
        }
        state.SetIterationTime(Seconds(elapsed) / battleFrames);
        frames += battleFrames;
    }
    state.counters["units"] = static_cast<double>(lineUp.Players.size() + lineUp.Enemies.size());
    state.counters["frames_per_battle"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
}

// A second Detour crowd over the battle's mesh that, before each of its updates, takes over the
// battle crowd's agents as they stand before the battle's own update of that frame: the same slots,
// parameters, positions, velocities, paths and move requests. Its update then does the battle crowd's
// work of that frame.
class CReplayCrowd
{
public:
    explicit CReplayCrowd(PexoraTest::CBattleArena& battle) : source(*battle.NavMesh().Crowd().Raw())
    {
        crowd = dtAllocCrowd();
        if (crowd == nullptr || !crowd->init(CArenaNavMesh::kMaxAgents, CArenaNavMesh::kMaxAgentRadius,
                                             battle.NavMesh().Surface().Mesh()))
            return;
        for (int slot = 0; slot < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS; ++slot)
            crowd->setObstacleAvoidanceParams(slot, source.getObstacleAvoidanceParams(slot));
        ready = true;
    }
    CReplayCrowd(const CReplayCrowd&) = delete;
    CReplayCrowd& operator=(const CReplayCrowd&) = delete;
    ~CReplayCrowd() { dtFreeCrowd(crowd); }

    bool Ready() const { return ready; }

    void TakeOver()
    {
        for (int i = 0; i < source.getAgentCount(); ++i)
            Copy(*source.getAgent(i), *crowd->getEditableAgent(i));
    }

    void Update() { crowd->update(kFrameSeconds, nullptr); }

    // The largest distance between an agent here and the same agent of the battle crowd. [Units: wu]
    float Drift()
    {
        float drift = 0.0f;
        for (int i = 0; i < source.getAgentCount(); ++i)
        {
            const dtCrowdAgent& from = *source.getAgent(i);
            const dtCrowdAgent& to = *crowd->getAgent(i);
            if (from.active && to.active)
                drift = std::max(drift, dtVdist(from.npos, to.npos));
        }
        return drift;
    }

private:
    static bool IsWaitingForPath(unsigned char targetState)
    {
        return targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
               targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    }

    static void Copy(const dtCrowdAgent& from, dtCrowdAgent& to)
    {
        if (!from.active)
        {
            to.active = false;
            return;
        }
        if (!to.active)
            to.boundary.reset();
        // A path search under way belongs to the battle crowd's queue: this crowd runs its own search
        // for the same request and keeps it going while the request stays the same.
        const bool sameSearch = to.active && IsWaitingForPath(from.targetState) &&
                                IsWaitingForPath(to.targetState) && to.targetRef == from.targetRef &&
                                dtVequal(to.targetPos, from.targetPos);
        to.active = true;
        to.state = from.state;
        to.partial = from.partial;
        to.corridor.reset(from.corridor.getFirstPoly(), from.corridor.getPos());
        to.corridor.setCorridor(from.corridor.getTarget(), from.corridor.getPath(),
                                from.corridor.getPathCount());
        to.topologyOptTime = from.topologyOptTime;
        to.desiredSpeed = from.desiredSpeed;
        dtVcopy(to.npos, from.npos);
        dtVcopy(to.disp, from.disp);
        dtVcopy(to.dvel, from.dvel);
        dtVcopy(to.nvel, from.nvel);
        dtVcopy(to.vel, from.vel);
        to.params = from.params;
        to.params.userData = nullptr;
        to.targetRef = from.targetRef;
        dtVcopy(to.targetPos, from.targetPos);
        to.targetReplan = from.targetReplan;
        to.targetReplanTime = from.targetReplanTime;
        if (sameSearch)
            return;
        to.targetState = from.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH
                             ? static_cast<unsigned char>(DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE)
                             : from.targetState;
        to.targetPathqRef = DT_PATHQ_INVALID;
    }

    dtCrowd& source;
    dtCrowd* crowd = nullptr;
    bool ready = false;
};

// Each iteration replays one whole battle; only the replayed crowd updates are timed, and the time is
// their mean per frame.
void RawCrowdUpdate(benchmark::State& state, const SLineUp& lineUp)
{
    int64_t frames = 0;
    float drift = 0.0f;
    for (auto _ : state)
    {
        const std::unique_ptr<PexoraTest::CBattleArena> battle = StartBattle(lineUp);
        if (!battle)
        {
            state.SkipWithError("the battle could not be set up");
            return;
        }
        CReplayCrowd replay(*battle);
        if (!replay.Ready())
        {
            state.SkipWithError("the crowd could not be set up");
            return;
        }
        int battleFrames = 0;
        CClock::duration elapsed{};
        for (; battleFrames < kMaxBattleFrames && !BattleOver(*battle); ++battleFrames)
        {
            // The arena's navigation mesh ticks first in a frame: what the battle crowd holds now is
            // what its next update starts from.
            replay.TakeOver();
            const CClock::time_point start = CClock::now();
            replay.Update();
            elapsed += CClock::now() - start;
            battle->world.Step(PexoraTest::CBattleArena::kFrameSeconds);
            drift = std::max(drift, replay.Drift());
        }
        if (!BattleOver(*battle))
        {
            state.SkipWithError("the battle did not end");
            return;
        }
        state.SetIterationTime(Seconds(elapsed) / battleFrames);
        frames += battleFrames;
    }
    state.counters["units"] = static_cast<double>(lineUp.Players.size() + lineUp.Enemies.size());
    state.counters["frames_per_battle"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
    // How far the replayed agents strayed from the battle's after the same update (path searches of
    // the two crowds' queues may finish a frame apart). [Units: wu]
    state.counters["max_drift"] = drift;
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

// Every battle of a line-up is the same seeded fight, so a few make a steady mean.
constexpr int kSmallBattles = 10;
constexpr int kStressBattles = 2;

BENCHMARK(BM_BattleFrame_12v9)->UseManualTime()->Iterations(kSmallBattles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawCrowdUpdate_12v9)->UseManualTime()->Iterations(kSmallBattles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrame_100v100)->UseManualTime()->Iterations(kStressBattles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawCrowdUpdate_100v100)
    ->UseManualTime()
    ->Iterations(kStressBattles)
    ->Unit(benchmark::kMicrosecond);
}  // namespace
