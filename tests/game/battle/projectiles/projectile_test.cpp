/*
 * Drives the projectile system through whole flights and checks where shots end, what damage they
 * deal and what they leave behind in their pools. Tests place dummy units, step one frame, shoot
 * through a helper that hands back the launched projectile, and step on until it stops flying.
 * Projectiles are pooled, so tests go on reading position and distance from a shot after it has
 * landed. The pool checks rest on one rule: an object stays listed in its pool's items while it
 * flies and counts as available again once it has exploded or been released.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/battle/projectiles/projectile.h"
#include "game/battle/projectiles/projectile_rotation.h"
#include "platform/effects/particle_emitter.h"
#include "platform/effects/trail_renderer.h"
#include "platform/object/object.h"
#include "platform/render3d/renderer.h"
#include "tests/game/battle/battle_fixture.h"

namespace
{
using namespace Pexora;

class ProjectileTest : public PexoraTest::CBattleTest
{
protected:
    // Tells a launch by the active list growing and takes the newest entry from its back. A shot
    // that explodes inside the Fire call leaves the list as long as it was, so the result is
    // nullptr although damage was dealt; a kind without a pool gives nullptr too.
    CProjectile* Fire(EProjectile kind, CUnitBase& origin, CUnitBase& target)
    {
        const size_t before = Projectiles().ActiveProjectiles().size();
        Projectiles().Fire(kind, origin, target);
        return Projectiles().ActiveProjectiles().size() > before ? Projectiles().ActiveProjectiles().back()
                                                                 : nullptr;
    }
    // Steps until the projectile explodes; false after the limit.
    bool FlyOut(const CProjectile& projectile, int limit)
    {
        // The flying check comes before each step, so no frame is spent once the shot is down.
        for (int i = 0; i < limit && projectile.IsFlying(); ++i)
            Steps(1);
        return !projectile.IsFlying();
    }
    // Counts the health lost since the unit was full, so a shot that hit twice would show as twice
    // the attack value. Health stops at zero, so comparing with an attack value needs a target
    // that survives the hit.
    int Damage(const CUnitBase& unit) const
    {
        return unit.Health().GetMaxHealth() - unit.Health().GetHealth();
    }
    // Whether each part that works per frame (trail, emitter, renderer) is on; false when it has none.
    static bool PartsOn(const CProjectile& projectile, bool on)
    {
        // When the parts are expected to be off, the searches still have to reach them, hence the
        // true passed to each.
        std::vector<Platform::CTrailRenderer*> trails;
        std::vector<Platform::CParticleEmitter*> emitters;
        std::vector<Platform::CRenderer*> renderers;
        projectile.Object().GetComponentsInChildren(trails, true);
        projectile.Object().GetComponentsInChildren(emitters, true);
        projectile.Object().GetComponentsInChildren(renderers, true);
        // all_of holds for an empty range, so without this test a projectile that lacks one of the
        // parts would pass both as on and as off.
        if (trails.empty() || emitters.empty() || renderers.empty())
            return false;
        const auto is = [on](const Platform::CComponent* part) { return part->IsActiveAndEnabled() == on; };
        return std::ranges::all_of(trails, is) && std::ranges::all_of(emitters, is) &&
               std::ranges::all_of(renderers, is);
    }
};

TEST_F(ProjectileTest, StraightShotLevelWithTheGroundFliesItsLongestFlightThenHitsItsTarget)
{
    CUnitBase* origin = MakeDummy(EUnit::Melee_01, ETeam::Player, glm::vec3(0.0f, 0.0f, -4.0f));
    CUnitBase* target = MakeDummy(EUnit::Melee_20, ETeam::Enemy, glm::vec3(0.0f, 0.0f, 4.0f));
    Steps(1);
    CProjectile* shot = Fire(EProjectile::Simple, *origin, *target);
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(glm::length(shot->Direction()), 1.0f, 1e-5f);
    // The limit is 3600 frames, six times that of the other flights, because this one ends by
    // distance flown and not on reaching the target 8 units away.
    ASSERT_TRUE(FlyOut(*shot, 60 * 60));
    EXPECT_GT(shot->TraveledDistance(), CProjectile::MaxTravelDistance);
    // The flight ends on the step that carries it past the maximum, so the overshoot is one
    // frame's travel at most.
    EXPECT_LT(shot->TraveledDistance(), CProjectile::MaxTravelDistance + 0.1f);
    EXPECT_EQ(Damage(*target), origin->Attack().GetAttack()) << "it hits its target wherever that stands";
    // A pool starts with three projectiles, so three available means that the shot has gone back.
    EXPECT_EQ(Projectiles().GetPool(EProjectile::Simple)->AvailableCount(), 3u);
}

class BallisticRangeTest : public ProjectileTest, public ::testing::WithParamInterface<float>
{
};

TEST_P(BallisticRangeTest, ArcLandsAtTheTargetsDistanceOnLevelGround)
{
    const float distance = GetParam();
    // Both units stand evenly about the middle of the arena: a distance of 8 puts them at z -4 and
    // 4, and 11 at -5.5 and 5.5.
    const glm::vec3 from(-1.0f, 0.0f, -distance / 2.0f);
    CUnitBase* origin = MakeDummy(EUnit::Melee_01, ETeam::Player, from);
    CUnitBase* target = MakeDummy(EUnit::Melee_20, ETeam::Enemy, from + glm::vec3(0.0f, 0.0f, distance));
    Steps(1);
    // Read before firing, because the travelled length is measured from here. A melee unit has no
    // shoot point of its own and gives its position, so the arc starts at ground level.
    const glm::vec3 start = origin->GetShootPoint();
    CProjectile* shot = Fire(EProjectile::Ballistic, *origin, *target);
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(shot->Direction().y, 0.0f);
    ASSERT_TRUE(FlyOut(*shot, 600));
    // Only x and z count towards the range; the height the arc gains and loses is left out.
    const glm::vec2 travelled(shot->Position().x - start.x, shot->Position().z - start.z);
    // Stepped per frame, the arc drops a little early: within two frames of its flight short.
    EXPECT_NEAR(glm::length(travelled), distance, 0.5f);
    EXPECT_EQ(Damage(*target), origin->Attack().GetAttack());
}

INSTANTIATE_TEST_SUITE_P(Distances, BallisticRangeTest, ::testing::Values(3.0f, 8.0f, 11.0f));

TEST_F(ProjectileTest, HomingMissileOfAnEnemyRisesTowardMinusZThenHomesIn)
{
    CUnitBase* origin = MakeDummy(EUnit::Melee_01, ETeam::Enemy, glm::vec3(0.0f, 0.0f, 4.0f));
    // Half a turn about the y axis points the unit's forward z axis at minus z, where its target
    // stands.
    origin->SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
    CUnitBase* target = MakeDummy(EUnit::Melee_20, ETeam::Player, glm::vec3(1.0f, 0.0f, -4.0f));
    Steps(1);
    CProjectile* missile = Fire(EProjectile::Homing, *origin, *target);
    ASSERT_NE(missile, nullptr);
    EXPECT_LT(missile->Direction().z, 0.0f);
    EXPECT_GT(missile->Direction().y, 0.0f);
    // Unlike the straight shot's, this launch direction is not a unit vector: its length is 2, so
    // code that uses it must not take it as normalised.
    EXPECT_NEAR(glm::length(missile->Direction()), 2.0f, 1e-4f);
    ASSERT_TRUE(FlyOut(*missile, 600));
    const glm::vec3 miss = missile->Position() - target->Blackboard().Position;
    // The dot product of the miss with itself is the squared distance, so the bound of 0.6 allows
    // a miss of about 0.77 units.
    EXPECT_LT(glm::dot(miss, miss), 0.5f + 0.1f);
    EXPECT_EQ(Damage(*target), origin->Attack().GetAttack());
}

TEST_F(ProjectileTest, PursuitShotExplodesCloseToItsTarget)
{
    // The pair stands 4 apart on x and 7 on z, so a shot that kept to one axis would miss.
    CUnitBase* origin = MakeDummy(EUnit::Range_01, ETeam::Player, glm::vec3(-2.0f, 0.0f, -4.0f));
    CUnitBase* target = MakeDummy(EUnit::Melee_20, ETeam::Enemy, glm::vec3(2.0f, 0.0f, 3.0f));
    Steps(1);
    CProjectile* shot = Fire(EProjectile::Basic, *origin, *target);
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(FlyOut(*shot, 600));
    const glm::vec3 miss = shot->Position() - target->Blackboard().Position;
    EXPECT_LT(glm::dot(miss, miss), 0.5f + 0.1f);
    EXPECT_EQ(Damage(*target), origin->Attack().GetAttack());
}

TEST_F(ProjectileTest, ShotAtATargetThatDiedInFlightHasNoEffect)
{
    CUnitBase* origin = MakeDummy(EUnit::Range_01, ETeam::Player, glm::vec3(0.0f, 0.0f, -4.0f));
    CUnitBase* target = MakeDummy(EUnit::Melee_01, ETeam::Enemy, glm::vec3(0.0f, 0.0f, 4.0f));
    CUnitBase* killer = MakeDummy(EUnit::Range_20, ETeam::Player, glm::vec3(2.0f, 0.0f, -4.0f));
    Steps(1);
    CProjectile* shot = Fire(EProjectile::Basic, *origin, *target);
    target->DealDamage(SUnitDamage{killer, target->Blackboard().Position});
    // Read after the killing blow, which plays a hit sound of its own, so the comparison below
    // shows only what the arriving shot adds.
    const int hits = services.SoundCount(EAudio::HitAnt);
    ASSERT_TRUE(FlyOut(*shot, 600));
    EXPECT_EQ(services.SoundCount(EAudio::HitAnt), hits);
}

TEST_F(ProjectileTest, ReleaseReturnsFlyingProjectilesWithoutDamage)
{
    CUnitBase* origin = MakeDummy(EUnit::Range_01, ETeam::Player, glm::vec3(0.0f, 0.0f, -4.0f));
    CUnitBase* target = MakeDummy(EUnit::Melee_20, ETeam::Enemy, glm::vec3(0.0f, 0.0f, 4.0f));
    Steps(1);
    CProjectile* shot = Fire(EProjectile::Simple, *origin, *target);
    // A second kind in the air means that Release has to bring back shots belonging to more than
    // one pool.
    Fire(EProjectile::Homing, *origin, *target);
    // Ten frames move the shots off their starting places without reaching the target, which still
    // shows no damage at the end.
    Steps(10);
    Projectiles().Release();
    EXPECT_TRUE(Projectiles().ActiveProjectiles().empty());
    EXPECT_FALSE(shot->IsFlying());
    // Release also moves the object to the origin, so a pooled projectile keeps no place from its
    // last flight.
    EXPECT_EQ(shot->Transform().Position(), glm::vec3(0.0f));
    Steps(600);
    EXPECT_EQ(Damage(*target), 0);
    EXPECT_EQ(Projectiles().GetPool(EProjectile::Simple)->AvailableCount(), 3u);
    EXPECT_EQ(Projectiles().GetPool(EProjectile::Homing)->AvailableCount(), 3u);
}

// One that explodes on its very first step is back in its pool; it must not also fly on, or the pool
// would hand the same object out twice.
TEST_F(ProjectileTest, ShotExplodingOnItsFirstStepIsNotHandedOutTwice)
{
    // The first pair stands 0.5 apart, a squared distance of 0.25, well inside the closeness at
    // which the pursuit shot above is expected to go off.
    CUnitBase* origin = MakeDummy(EUnit::Melee_01, ETeam::Player, glm::vec3(0.0f, 0.0f, -0.25f));
    CUnitBase* close = MakeDummy(EUnit::Melee_20, ETeam::Enemy, glm::vec3(0.0f, 0.0f, 0.25f));
    CUnitBase* far = MakeDummy(EUnit::Melee_20, ETeam::Enemy, glm::vec3(0.0f, 0.0f, 5.0f));
    Steps(1);
    // Here nullptr means that the shot was over before Fire returned; the damage checked next
    // tells this apart from a shot that was never launched.
    EXPECT_EQ(Fire(EProjectile::Basic, *origin, *close), nullptr);
    EXPECT_EQ(Damage(*close), origin->Attack().GetAttack());
    EXPECT_TRUE(Projectiles().ActiveProjectiles().empty());
    EXPECT_EQ(Projectiles().GetPool(EProjectile::Basic)->AvailableCount(), 3u);

    // A set folds equal pointers together, so three entries prove three different objects. nullptr
    // is checked apart, because a single failed launch would still count as an entry.
    std::set<const CProjectile*> flying;
    for (int i = 0; i < 3; ++i)
        flying.insert(Fire(EProjectile::Basic, *origin, *far));
    EXPECT_EQ(flying.size(), 3u);
    EXPECT_FALSE(flying.contains(nullptr));
    // Still three items: the projectile that exploded at once was used again and the pool did not
    // have to grow.
    EXPECT_EQ(Projectiles().GetPool(EProjectile::Basic)->Items().size(), 3u);
}

TEST_F(ProjectileTest, DryPoolMakesTwoMore)
{
    CUnitBase* origin = MakeDummy(EUnit::Range_01, ETeam::Player, glm::vec3(0.0f, 0.0f, -4.0f));
    CUnitBase* target = MakeDummy(EUnit::Melee_20, ETeam::Enemy, glm::vec3(0.0f, 0.0f, 4.0f));
    Steps(1);
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(Fire(EProjectile::Wings, *origin, *target), nullptr);
    // Three launches empty the pool and the fourth finds it dry, so two are added: 3 + 2 = 5
    // items, four of them flying and one left.
    EXPECT_EQ(Projectiles().GetPool(EProjectile::Wings)->Items().size(), 5u);
    EXPECT_EQ(Projectiles().GetPool(EProjectile::Wings)->AvailableCount(), 1u);
    Projectiles().Fire(EProjectile::None, *origin, *target);
    EXPECT_EQ(Projectiles().ActiveProjectiles().size(), 4u) << "a kind without a pool fires nothing";
}

TEST_F(ProjectileTest, SpinningPartsTurnAboutTheirOwnXAxis)
{
    CUnitBase* origin = MakeDummy(EUnit::Range_01, ETeam::Player, glm::vec3(0.0f, 0.0f, -4.0f));
    CUnitBase* target = MakeDummy(EUnit::Melee_20, ETeam::Enemy, glm::vec3(0.0f, 0.0f, 4.0f));
    Steps(1);
    CProjectile* shot = Fire(EProjectile::Propeller, *origin, *target);
    ASSERT_NE(shot, nullptr);
    auto* part = shot->GetComponentInChildren<CProjectileRotation>();
    ASSERT_NE(part, nullptr);
    // Taken after the launch and just before a single step, so the difference is exactly one
    // frame's turn.
    const glm::quat before = part->Rotation();
    Steps(1);
    // The speed counts whole turns per second: at 60 frames a second a speed of 1 gives 360 / 60 =
    // 6 degrees per frame.
    const float degrees = part->speed * 360.0f * static_cast<float>(kFrameSeconds);
    // Multiplying on the right turns the part about its own x axis; on the left it would turn
    // about its parent's.
    const glm::quat expected = before * glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
    // Two unit quaternions have a dot product of 1 when they are equal. The component's own
    // rotation and the transform's are both compared, as the two must stay in step.
    EXPECT_NEAR(glm::dot(part->Rotation(), expected), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(part->Transform().LocalRotation(), expected), 1.0f, 1e-5f);
    Projectiles().Release();
    // Releasing sets the turn back to the identity (w comes first), so the next flight does not
    // start from the last one's angle.
    EXPECT_EQ(part->Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
// A pooled projectile costs nothing per frame: its trail, sparks and model are all switched off, and
// the trail gathers no points while it waits.
TEST_F(ProjectileTest, PooledProjectilesSwitchOffTheirTrailsEmittersAndRenderers)
{
    CUnitBase* origin = MakeDummy(EUnit::Range_01, ETeam::Player, glm::vec3(0.0f, 0.0f, -4.0f));
    CUnitBase* target = MakeDummy(EUnit::Melee_20, ETeam::Enemy, glm::vec3(0.0f, 0.0f, 4.0f));
    Steps(1);
    CProjectile* shot = Fire(EProjectile::Basic, *origin, *target);
    ASSERT_NE(shot, nullptr);
    // A few frames of flight give the trail time to gather the points counted below.
    Steps(5);
    EXPECT_TRUE(PartsOn(*shot, true));
    const auto* trail = shot->GetComponentInChildren<Platform::CTrailRenderer>(true);
    ASSERT_NE(trail, nullptr);
    EXPECT_GT(trail->PointCount(), 0u) << "a flying projectile draws its trail";

    Projectiles().Release();
    // A trail that still ran in the pool would gather points during these frames.
    Steps(30);
    // Counts the projectiles looked at, so that empty pools cannot let the test pass.
    int pooled = 0;
    // Walks the kinds as consecutive numbers, so every kind placed between Simple and Propeller
    // needs a pool or the assertion below stops the test.
    for (int kind = ToInt(EProjectile::Simple); kind <= ToInt(EProjectile::Propeller); ++kind)
    {
        const CProjectileQueue* pool = Projectiles().GetPool(static_cast<EProjectile>(kind));
        ASSERT_NE(pool, nullptr) << kind;
        for (const CProjectile* projectile : pool->Items())
        {
            ++pooled;
            EXPECT_TRUE(PartsOn(*projectile, false)) << kind;
            const auto* pooledTrail = projectile->GetComponentInChildren<Platform::CTrailRenderer>(true);
            EXPECT_EQ(pooledTrail->PointCount(), 0u) << kind;
            // Emission is a switch apart from the component being enabled, so it is checked on its
            // own.
            EXPECT_FALSE(
                projectile->GetComponentInChildren<Platform::CParticleEmitter>(true)->IsEmissionEnabled());
        }
    }
    EXPECT_GT(pooled, 0);
}
}  // namespace
