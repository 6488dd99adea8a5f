/*
 * Checks that what the arena and its effects put on screen can really be drawn. One test walks the
 * renderers found below the arena object; the other spawns a hit effect and follows it from its
 * pool to the burst it plays.
 */
#include <string>
#include <vector>

#include "game/battle/effects/particle_system.h"
#include "game/battle/effects/particle_system_component.h"
#include "platform/object/object.h"
#include "platform/render3d/mesh_renderer.h"
#include "platform/render3d/particle_burst.h"
#include "tests/game/battle/battle_fixture.h"

namespace
{
using namespace Pexora;

class BattleArtTest : public PexoraTest::CBattleTest
{
};

// What the window shows of the arena comes from the templates: a renderer with nothing to draw would
// leave a hole in the picture.
TEST_F(BattleArtTest, EveryRendererOfTheArenaItsUnitsProjectilesAndEffectsHasSomethingToDraw)
{
    ASSERT_NE(Spawn(EUnit::Range_05, ETeam::Player), nullptr);
    ASSERT_NE(Spawn(EUnit::Boss_01_Spider, ETeam::Enemy), nullptr);
    std::vector<Platform::CRenderer*> renderers;
    arena->Object().GetComponentsInChildren(renderers, true);
    size_t meshes = 0;
    size_t bursts = 0;
    for (const Platform::CRenderer* renderer : renderers)
    {
        SCOPED_TRACE(renderer->Object().Name());
        // A renderer has to be one of two kinds; whatever is neither a mesh nor a burst fails at
        // the cast further down.
        if (const auto* mesh = dynamic_cast<const Platform::CMeshRenderer*>(renderer))
        {
            EXPECT_NE(mesh->Mesh(), nullptr);
            EXPECT_FALSE(mesh->Materials().empty());
            ++meshes;
            continue;
        }
        EXPECT_NE(dynamic_cast<const Platform::CParticleBurst*>(renderer), nullptr) << "draws nothing";
        ++bursts;
    }
    // 48 tiles, the outskirt, three renderers for each of the 24 cells, units and projectiles.
    EXPECT_GT(meshes, 48u + 1u + 72u);
    EXPECT_GT(bursts, 0u);
}

TEST_F(BattleArtTest, EffectShowsItsBurstWhereItPlays)
{
    const glm::vec3 at(1.0f, 0.5f, 2.0f);
    Effects().Spawn(EParticleSystem::Hit, at);
    const CParticleSystemComponent* variant = nullptr;
    // The pool lists idle effects as well, whose active component is null. The last match wins,
    // which is enough with a single effect spawned.
    for (const CParticleSystem* effect : Effects().GetPool(EParticleSystem::Hit)->Items())
        if (effect->ActiveComponent() != nullptr)
            variant = effect->ActiveComponent();
    ASSERT_NE(variant, nullptr);
    const auto* burst = variant->GetComponent<Platform::CParticleBurst>();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_GT(burst->AliveCount(), 0);
    EXPECT_EQ(burst->Transform().Position(), at);
}
}  // namespace
