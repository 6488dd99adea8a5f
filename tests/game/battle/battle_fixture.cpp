#include "tests/game/battle/battle_fixture.h"

#include "game/battle/arena_generator.h"
#include "game/battle/arena_level_controller.h"
#include "game/battle/arena_movement.h"
#include "game/battle/arena_templates.h"

#include "platform/core/random.h"
#include "platform/object/object.h"

namespace PexoraTest
{
using namespace Pexora;

const CResources& BattleResources()
{
    static CResources resources;
    static const bool loaded = []
    {
        const SConfigLoadResult result = resources.Init();
        EXPECT_TRUE(result.IsOk()) << result.Message;
        return result.IsOk();
    }();
    (void)loaded;
    return resources;
}

CFakeArenaServices::CFakeArenaServices()
    : playerData(saveHandler, BattleResources()), economy(playerData, BattleResources().Units())
{
}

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

void CBattleTest::SetUp()
{
    Platform::CRandom::Shared().Seed(kSeed);
    Platform::CObject& root = world.CreateObject("Arena");
    arena = root.AddComponent<CArena>();
    RegisterArenaTemplates();
    world.CreateObject("NavMesh", &root).AddComponent<CArenaNavMesh>();
    world.CreateObject("Generator", &root).AddComponent<CArenaGenerator>();
    world.CreateObject("Grid", &root).AddComponent<CArenaGrid>();
    world.CreateObject("Movement", &root).AddComponent<CArenaMovement>();
    world.CreateObject("LevelController", &root).AddComponent<CArenaLevelController>();
    world.CreateObject("Units", &root).AddComponent<CUnitManager>();
    world.CreateObject("Effects", &root).AddComponent<CParticleSystemManager>();
    world.CreateObject("Projectiles", &root).AddComponent<CProjectileManager>();
    arena->SetServices(services);
    ASSERT_TRUE(arena->Init());
}

void CBattleTest::Steps(int frames)
{
    for (int i = 0; i < frames; ++i)
        world.Step(kFrameSeconds);
}

void CBattleTest::StepToFrame(uint64_t frame)
{
    while (Frame() < frame)
        world.Step(kFrameSeconds);
}

CUnitBase* CBattleTest::Spawn(EUnit kind, ETeam team)
{
    return Units().Spawn(kind, team);
}

CConfigUnit& CBattleTest::CustomConfig(EUnit kind)
{
    return customConfigs.emplace_back(*BattleResources().Units().GetConfig(kind));
}

CUnitBase* CBattleTest::MakeLoneUnit(const CConfigUnit& config, ETeam team, const glm::vec3& position)
{
    Platform::CObject* object = world.Instantiate(config.Prefab(), &Units().Object());
    EXPECT_NE(object, nullptr);
    auto* unit = object->GetComponent<CUnitBase>();
    EXPECT_TRUE(unit->Init(Units(), config, 10000 + loneUnits++));
    unit->SetTeam(team);
    unit->SetPosition(position);
    unit->StartBattle();
    return unit;
}

CUnitBase* CBattleTest::MakeDummy(EUnit kind, ETeam team, const glm::vec3& position,
                                  const std::string& prefab)
{
    CConfigUnit& config = CustomConfig(kind);
    if (!prefab.empty())
        config.prefab = prefab;
    SUnitStateConfig idle;
    idle.type = EUnitState::Idle;
    idle.waitingTime = 1e6f;
    idle.nextStates.clear();
    SUnitStateConfig death;
    death.type = EUnitState::Death;
    config.states = {idle, death};
    return MakeLoneUnit(config, team, position);
}

CUnitBase* CBattleTest::SpawnAt(EUnit kind, ETeam team, Vector2Int cell)
{
    return Units().Spawn(SUnit(kind, team, cell));
}
}  // namespace PexoraTest
