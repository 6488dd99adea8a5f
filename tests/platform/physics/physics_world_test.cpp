/*
 * Casts rays at a small row of colliders to check which one is hit, at what distance and in what
 * order. Colliders are shaped, given a layer or an owner, and then added to a physics world that
 * refers to them without owning them. A cast takes a reach and a layer mask, and reports the
 * nearest hit or fills a buffer. Owners live in a separate object world, and their movement,
 * activity and destruction must show in later casts without adding the collider again.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/object/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "tests/common/log_capture.h"

namespace
{
using Platform::CCollider;
using Platform::CPhysicsWorld;
using Platform::SRay;
using Platform::SRaycastHit;

// All bits of the mask are set, so it matches every layer.
constexpr int kAll = -1;
// This is a layer number, not a mask: a cast selects it with 1 << 8.
constexpr int kUnitLayer = 8;
constexpr int kGridLayer = 9;

// Along +Z from the origin: a sphere at z = 10, a box at z = 20 and an oriented box at z = 30.
class PhysicsWorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sphere.SetSphere({0, 0, 10}, 1.0f);
        sphere.SetLayer(kUnitLayer);
        // The second argument is the full size, so this box reaches from z = 19 to z = 21.
        box.SetBox({0, 0, 20}, {2, 2, 2});
        box.SetLayer(kGridLayer);
        // The centre is relative to the owner, which is moved to z = 30 below.
        turned.SetOrientedBox({0, 0, 0}, {2, 2, 2});
        turned.SetOwner(&turnedObject);
        turnedObject.Transform().SetPosition({0, 0, 30});
        turnedObject.Transform().SetRotation(glm::angleAxis(glm::quarter_pi<float>(), glm::vec3(0, 1, 0)));
        for (CCollider* c : {&sphere, &box, &turned})
            physics.Add(*c);
    }

    const SRay forward{{0, 0, 0}, {0, 0, 1}};
    // Must be declared before turnedObject, whose initialiser uses it. Members are destroyed in
    // reverse order, so the colliders end first, then the physics world, then this one.
    Platform::CWorld world;
    Platform::CObject& turnedObject = world.CreateObject("Turned");
    CPhysicsWorld physics;
    CCollider sphere;
    CCollider box;
    CCollider turned;
};

TEST_F(PhysicsWorldTest, RaycastHitsTheNearestCollider)
{
    SRaycastHit hit;
    ASSERT_TRUE(physics.Raycast({{0, 0, 0}, {0, 0, 5}}, 100.0f, kAll, hit)) << "direction need not be unit";
    EXPECT_EQ(hit.Collider, &sphere);
    // The sphere's surface is at 10 - 1 = 9. The direction's length of 5 must not scale the
    // distance.
    EXPECT_FLOAT_EQ(hit.Distance, 9.0f);
    EXPECT_EQ(hit.Point, glm::vec3(0, 0, 9));
}

// Reach is inclusive: the sphere's surface at 9 is hit with a reach of 9 and missed with 8.9.
// Colliders outside the mask do not block the ray, so the grid row sees the box behind the sphere.
// The turned box is given no layer and is found on layer 0.
TEST_F(PhysicsWorldTest, RaycastHonoursLayerMasksAndReach)
{
    struct SCase
    {
        const char* Name;
        float MaxDistance;
        int Mask;
        const CCollider* Expected;
        float Distance;
    };
    // Half the diagonal of a 2 x 2 square is the root of two, so the ray enters at about 28.59
    // instead of 29.
    const float turnedEntry = 30.0f - glm::root_two<float>();  // a corner of the turned cube faces the ray
    const SCase cases[] = {
        {"every layer", 100.0f, kAll, &sphere, 9.0f},
        {"grid only", 100.0f, 1 << kGridLayer, &box, 19.0f},
        {"default layer only", 100.0f, 1 << 0, &turned, turnedEntry},
        {"no layer", 100.0f, 0, nullptr, 0.0f},
        {"reach ends at the sphere", 9.0f, kAll, &sphere, 9.0f},
        {"reach ends before the sphere", 8.9f, kAll, nullptr, 0.0f},
        {"grid out of reach", 18.0f, 1 << kGridLayer, nullptr, 0.0f},
        {"negative reach", -1.0f, kAll, nullptr, 0.0f},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SRaycastHit hit;
        const bool found = physics.Raycast(forward, c.MaxDistance, c.Mask, hit);
        ASSERT_EQ(found, c.Expected != nullptr);
        if (found)
        {
            EXPECT_EQ(hit.Collider, c.Expected);
            EXPECT_NEAR(hit.Distance, c.Distance, 1e-4f);
        }
    }
}

TEST_F(PhysicsWorldTest, DisabledAndInactiveCollidersAreMissed)
{
    SRaycastHit hit;
    sphere.SetEnabled(false);
    ASSERT_TRUE(physics.Raycast(forward, 100.0f, kAll, hit));
    EXPECT_EQ(hit.Collider, &box);

    box.SetEnabled(false);
    // Here the owner is switched off, not the collider, and that must hide it just the same.
    turnedObject.SetActive(false);
    EXPECT_FALSE(physics.Raycast(forward, 100.0f, kAll, hit));

    turnedObject.SetActive(true);
    ASSERT_TRUE(physics.Raycast(forward, 100.0f, kAll, hit));
    EXPECT_EQ(hit.Collider, &turned);
}

TEST_F(PhysicsWorldTest, CollidersFollowTheirOwner)
{
    Platform::CObject& cell = world.CreateObject("Cell");
    cell.Transform().SetPosition({5, 0, 0});
    cell.Transform().SetLocalScale({3, 3, 3});
    CCollider onCell;
    onCell.SetSphere({0, 0, 1}, 0.5f);  // centre offset scales too: world centre (5, 0, 3), radius 1.5
    onCell.SetOwner(&cell);
    physics.Add(onCell);

    SRaycastHit hit;
    ASSERT_TRUE(physics.Raycast({{5, 0, -10}, {0, 0, 1}}, 100.0f, kAll, hit));
    EXPECT_EQ(hit.Collider, &onCell);
    // The ray starts at z = -10 and meets the sphere at 3 - 1.5 = 1.5, which makes 11.5.
    EXPECT_NEAR(hit.Distance, 11.5f, 1e-4f);
    EXPECT_EQ(hit.Collider->Owner(), &cell);

    cell.Transform().SetPosition({50, 0, 0});
    EXPECT_FALSE(physics.Raycast({{5, 0, -10}, {0, 0, 1}}, 100.0f, kAll, hit));

    world.Destroy(&cell);
    world.Step(0.0);
    // The ray now runs through x = 50, where the cell last stood, so a miss comes from the
    // destruction and not from the earlier move.
    EXPECT_FALSE(physics.Raycast({{50, 0, -10}, {0, 0, 1}}, 100.0f, kAll, hit))
        << "a destroyed owner is gone";
}

TEST_F(PhysicsWorldTest, RaycastAllFillsTheBufferNearestFirst)
{
    // One slot more than there are colliders, so the count of 3 is not set by the buffer's size.
    std::array<SRaycastHit, 4> buffer{};
    ASSERT_EQ(physics.RaycastAll(forward, 100.0f, kAll, buffer), 3);
    EXPECT_EQ(buffer[0].Collider, &sphere);
    EXPECT_EQ(buffer[1].Collider, &box);
    EXPECT_EQ(buffer[2].Collider, &turned);

    // Added farthest first, read back nearest first; a short buffer keeps the nearest hits.
    CPhysicsWorld reversed;
    for (CCollider* c : {&turned, &box, &sphere})
        reversed.Add(*c);
    EXPECT_EQ(physics.ColliderCount(), 0u) << "a collider moves to the world it is added to";
    std::array<SRaycastHit, 2> small{};
    ASSERT_EQ(reversed.RaycastAll(forward, 100.0f, kAll, small), 2);
    EXPECT_EQ(small[0].Collider, &sphere);
    EXPECT_EQ(small[1].Collider, &box);

    EXPECT_EQ(reversed.RaycastAll(forward, 100.0f, 1 << kGridLayer, small), 1);
    EXPECT_EQ(small[0].Collider, &box);
    // The sphere at 9 is within this reach and the box at 19 is not.
    EXPECT_EQ(reversed.RaycastAll(forward, 15.0f, kAll, small), 1);
    EXPECT_EQ(reversed.RaycastAll(forward, 100.0f, kAll, std::span<SRaycastHit>()), 0);
}

TEST_F(PhysicsWorldTest, EquallyNearCollidersGoInTheOrderAdded)
{
    CCollider twin;
    // Same place and size as the fixture's sphere, so both are entered at 9 and only the order of
    // adding can decide.
    twin.SetSphere({0, 0, 10}, 1.0f);
    physics.Add(twin);
    SRaycastHit hit;
    ASSERT_TRUE(physics.Raycast(forward, 100.0f, kAll, hit));
    EXPECT_EQ(hit.Collider, &sphere);
    std::array<SRaycastHit, 2> buffer{};
    ASSERT_EQ(physics.RaycastAll(forward, 100.0f, kAll, buffer), 2);
    EXPECT_EQ(buffer[0].Collider, &sphere);
    EXPECT_EQ(buffer[1].Collider, &twin);
}

TEST_F(PhysicsWorldTest, RayWithoutDirectionHitsNothing)
{
    SRaycastHit hit;
    // A zero vector has no unit form; dividing by its length would give NaN.
    EXPECT_FALSE(physics.Raycast({{0, 0, 0}, {0, 0, 0}}, 100.0f, kAll, hit));
}

TEST_F(PhysicsWorldTest, LayerOutsideTheMaskRangeIsRefused)
{
    PexoraTest::CLogCapture log;
    // A 32-bit mask has room for layers 0 to 31, so 32 and -1 are the nearest values outside it. A
    // refused call leaves the earlier layer in place.
    EXPECT_FALSE(sphere.SetLayer(32));
    EXPECT_FALSE(sphere.SetLayer(-1));
    EXPECT_EQ(sphere.Layer(), kUnitLayer);
    EXPECT_EQ(log.Count("Collider layer"), 2u);
}

TEST(PhysicsWorldLifetimeTest, CollidersAndWorldsMayEndInEitherOrder)
{
    auto physics = std::make_unique<CPhysicsWorld>();
    auto early = std::make_unique<CCollider>();
    CCollider late;
    physics->Add(*early);
    physics->Add(late);
    // The collider ends first and must take itself out of the world, which would otherwise keep a
    // dangling pointer.
    early.reset();
    EXPECT_EQ(physics->ColliderCount(), 1u);
    physics.reset();
    // The world ended first and must have cleared the collider's link to it, since the collider is
    // destroyed only when the test returns.
    EXPECT_EQ(late.World(), nullptr);
}
}  // namespace
