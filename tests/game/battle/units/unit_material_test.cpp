/*
 * Checks how a unit's look follows its life: the flash after a hit, the dissolve after death, the
 * reset on release and the colours of its side. The values are read back from the renderers and
 * not from the material component, so a renderer that was passed over shows up. Time moves only
 * through Steps, and the step counts are chosen to fall before, inside and after each animation.
 */
#include <string>
#include <vector>

#include "platform/object/object.h"
#include "platform/object/templates.h"
#include "platform/render3d/mesh_renderer.h"
#include "platform/render3d/placeholder_shader.h"
#include "tests/game/battle/battle_fixture.h"

namespace
{
using namespace Pexora;
using Platform::CRenderer;

// Made art may bring renderers that only cast a shadow; the placeholder ant's shadow is painted on its
// body. This ant has both.
constexpr const char* kShadowedAnt = "Tests/ShadowedAnt";

// Registers a template that builds the given ant and then hangs a child below it that only casts a
// shadow. The given template must be registered already, because the result of the lookup is
// dereferenced at once. The lambda keeps its own copy of it.
void RegisterShadowedAnt(const std::string& antTemplate)
{
    Platform::CTemplateRegistry::Register(
        kShadowedAnt,
        [ant = *Platform::CTemplateRegistry::Find(antTemplate)](Platform::CObject& root)
        {
            ant(root);
            auto* shadow = root.World().CreateObject("Shadow", &root).AddComponent<CRenderer>();
            shadow->SetShadowCastingMode(Platform::EShadowCastingMode::ShadowsOnly);
            shadow->AddMaterial(Platform::CMaterial(&Platform::CPlaceholderShader::Get()));
        });
}

// Returns the address of the unit's first mesh, meant for comparing identity. It owns nothing, and
// the unit must have a mesh renderer among its children.
const Platform::CMesh* Body(const CUnitBase& unit)
{
    return unit.GetComponentInChildren<Platform::CMeshRenderer>()->Mesh().get();
}

class UnitMaterialTest : public PexoraTest::CBattleTest
{
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        target = MakeDummy(EUnit::Melee_10, ETeam::Enemy, glm::vec3(0.0f, 0.0f, 2.0f));
        attacker = MakeDummy(EUnit::Melee_01, ETeam::Player, glm::vec3(0.0f, 0.0f, -2.0f));
        target->Object().GetComponentsInChildren(renderers, true);
        // Drawn reads the front of this list, so it must not be empty. A fatal failure in SetUp
        // keeps the test body from running.
        ASSERT_FALSE(renderers.empty());
    }

    void Hit(CUnitBase& unit) { unit.DealDamage(SUnitDamage{attacker, unit.Blackboard().Position}); }
    // The value every renderer of the target draws with; fails when they disagree.
    float Drawn(int id) const
    {
        const float value = renderers.front()->GetFloat(id);
        for (const CRenderer* renderer : renderers)
            EXPECT_FLOAT_EQ(renderer->GetFloat(id), value);
        return value;
    }
    // True when every material of every renderer has the keyword. A false result therefore says
    // that at least one lacks it, not that all do.
    bool Dissolving() const
    {
        for (const CRenderer* renderer : renderers)
            for (const Platform::CMaterial& material : renderer->Materials())
                if (!material.IsKeywordEnabled(CUnitMaterial::KeywordDissolve))
                    return false;
        return true;
    }
    // Searches the current list of renderers, so a test that watches another unit has to refill
    // the list first. Null when no renderer is for shadows only.
    const CRenderer* Shadow() const
    {
        for (const CRenderer* renderer : renderers)
            if (renderer->ShadowCastingMode() == Platform::EShadowCastingMode::ShadowsOnly)
                return renderer;
        return nullptr;
    }

    CUnitBase* target = nullptr;
    CUnitBase* attacker = nullptr;
    std::vector<CRenderer*> renderers;
};

TEST_F(UnitMaterialTest, HitFlashRisesForATenthOfASecondThenGoesBackToZero)
{
    Steps(1);
    Hit(*target);
    const float first = Drawn(CUnitMaterial::HashHitParameter);
    EXPECT_GT(first, 0.0f) << "the first step runs at once";
    Steps(3);
    EXPECT_GT(Drawn(CUnitMaterial::HashHitParameter), first);
    EXPECT_TRUE(target->Material().IsAnimating(CUnitMaterial::HashHitParameter));
    // Eight steps after the hit the flash is over. The value climbs until then and drops to 0 at
    // the end, so it doesn't stay at its peak.
    Steps(5);
    EXPECT_FLOAT_EQ(Drawn(CUnitMaterial::HashHitParameter), 0.0f);
    EXPECT_FALSE(target->Material().IsAnimating(CUnitMaterial::HashHitParameter));
}

TEST_F(UnitMaterialTest, SecondHitRestartsTheFlashWhichStillEndsAtZero)
{
    Steps(1);
    Hit(*target);
    Steps(4);
    const float late = Drawn(CUnitMaterial::HashHitParameter);
    Hit(*target);
    // The second hit starts the climb again from its beginning, so the value falls below the one
    // reached after four steps.
    EXPECT_LT(Drawn(CUnitMaterial::HashHitParameter), late);
    // This makes eight steps since the first hit, by which time a flash that had not been
    // restarted would be over. Four more complete eight since the second hit.
    Steps(4);
    EXPECT_TRUE(target->Material().IsAnimating(CUnitMaterial::HashHitParameter)) << "a new tenth of a second";
    Steps(4);
    EXPECT_FLOAT_EQ(Drawn(CUnitMaterial::HashHitParameter), 0.0f);
}

TEST_F(UnitMaterialTest, DeathDissolvesAfterASecondAndReleaseRestoresTheLook)
{
    RegisterShadowedAnt(CustomConfig(EUnit::Melee_01).Prefab());
    CUnitBase* victim = MakeDummy(EUnit::Melee_01, ETeam::Enemy, glm::vec3(2.0f, 0.0f, 2.0f), kShadowedAnt);
    CUnitBase* killer = MakeDummy(EUnit::Range_20, ETeam::Player, glm::vec3(-2.0f, 0.0f, -2.0f));
    // The list still holds the target's renderers from SetUp. It is filled with the victim's so
    // that Drawn, Dissolving and Shadow look at the dying unit.
    renderers.clear();
    victim->Object().GetComponentsInChildren(renderers, true);
    ASSERT_EQ(renderers.size(), 2u) << "the body and the shadow";
    Steps(1);
    victim->DealDamage(SUnitDamage{killer, victim->Blackboard().Position});
    // One hit from a rank 20 unit is enough to kill a rank 1 unit, and the steps below are counted
    // from it.
    ASSERT_EQ(victim->ActiveState()->Type(), EUnitState::Death);
    EXPECT_TRUE(Dissolving());
    ASSERT_NE(Shadow(), nullptr);
    // The shadow is switched off as soon as the unit dies, while the body's dissolve is still
    // waiting to start.
    EXPECT_FALSE(Shadow()->Enabled());
    Steps(55);
    EXPECT_FLOAT_EQ(Drawn(CUnitMaterial::HashDissolveParameter), 0.0f) << "the dissolve waits a second";
    // Counted from the death, the value is read after 55, 120 and 190 steps: still 0, between 0
    // and 1, and finished.
    Steps(65);
    const float halfway = Drawn(CUnitMaterial::HashDissolveParameter);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    Steps(70);
    EXPECT_GE(Drawn(CUnitMaterial::HashDissolveParameter), 1.0f);
    EXPECT_FALSE(victim->Material().IsAnimating(CUnitMaterial::HashDissolveParameter));

    // The finished dissolve keeps its end value until the unit is released. Release has to undo
    // the keyword, the hidden shadow and both parameters, or the next user of the unit would start
    // out dissolved.
    victim->Release();
    EXPECT_FALSE(Dissolving());
    EXPECT_TRUE(Shadow()->Enabled());
    EXPECT_FLOAT_EQ(Drawn(CUnitMaterial::HashDissolveParameter), 0.0f);
    EXPECT_FLOAT_EQ(Drawn(CUnitMaterial::HashHitParameter), 0.0f);
}
// A pooled unit may fight for either side: each spawn dresses it in its side's colours.
TEST_F(UnitMaterialTest, UnitWearsTheColoursOfTheSideItIsSpawnedFor)
{
    CUnitBase* player = Spawn(EUnit::Melee_01, ETeam::Player);
    CUnitBase* enemy = Spawn(EUnit::Melee_01, ETeam::Enemy);
    ASSERT_TRUE(player != nullptr && enemy != nullptr);
    ASSERT_NE(Body(*player), nullptr);
    EXPECT_NE(Body(*player), Body(*enemy));
    // The mesh's address is kept from before the return, to be compared with what the next spawns
    // wear.
    const Platform::CMesh* playerBody = Body(*player);

    Units().Return(player);
    Units().Return(enemy);
    // The sides are now asked for in the opposite order, so a unit may come out of the pool for
    // the side it did not fight for before. Each side must still get its own mesh, and the
    // player's must be the very same object as earlier.
    CUnitBase* first = Spawn(EUnit::Melee_01, ETeam::Enemy);
    CUnitBase* second = Spawn(EUnit::Melee_01, ETeam::Player);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_NE(Body(*first), playerBody);
    EXPECT_EQ(Body(*second), playerBody);
}
}  // namespace
