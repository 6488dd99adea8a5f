/*
 * Checks how the placeholder body is posed for the animator state being played. The fixture
 * dresses one unit that has an animator and keeps the transform of the dressed body, which is
 * separate from the unit's own. A test plays a state at a chosen normalized time, steps the world
 * so that the pose is applied, and then reads the body's local position and rotation or follows a
 * fixed body point through its local matrix.
 */
#include "platform/render3d/placeholder_pose.h"

#include <gtest/gtest.h>

#include <string_view>

#include <glm/glm.hpp>

#include "platform/animation/animator.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"
#include "platform/object/world.h"
#include "platform/render3d/mesh_renderer.h"
#include "platform/render3d/placeholder_art.h"

namespace
{
using Platform::CAnimator;

// Points of the body at rest: its middle and its head, which the attacks move most.
constexpr glm::vec3 kMiddle{0.0f, 0.45f, 0.0f};
constexpr glm::vec3 kHead{0.0f, 0.5f, 0.3f};

class PlaceholderPoseTest : public ::testing::Test
{
protected:
    PlaceholderPoseTest()
    {
        animator = unit.AddComponent<CAnimator>();
        animator->AddState("Idle", 1.0f);
        animator->AddState({.Name = "Move", .LengthSeconds = 0.8f, .SpeedParameter = "Speed"});
        animator->AddState("Attack", 1.0f);
        animator->AddState("Death", 1.5f);
        animator->AddState("SpecialAttack", 1.2f);
        body = &Platform::CPlaceholderArt::DressUnit(unit, Platform::EArtFamily::Melee, 1,
                                                     Platform::EArtTeam::Player)
                    .Object()
                    .Transform();
    }

    // The body's pose after a frame that moves no time on.
    void Pose(std::string_view state, float normalizedTime)
    {
        // Play only picks the state and time; the zero-length step runs the frame that poses the
        // body and leaves the clip where Play put it.
        animator->Play(CAnimator::StringToHash(state), normalizedTime);
        world.Step(0.0);
    }

    glm::vec3 Posed(const glm::vec3& point) const
    {
        // With w = 1 the matrix's translation counts, so the result shows the body's shift and its
        // turn together.
        return glm::vec3(body->LocalMatrix() * glm::vec4(point, 1.0f));
    }
    glm::vec3 Up() const { return body->LocalRotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

    Platform::CWorld world;
    Platform::CObject& unit = world.CreateObject("Unit");
    CAnimator* animator = nullptr;
    Platform::CTransform* body = nullptr;
};

TEST_F(PlaceholderPoseTest, EachStateMovesTheBodyItsOwnWay)
{
    Pose("Idle", 0.0f);
    EXPECT_EQ(body->LocalPosition(), glm::vec3(0.0f)) << "rest";
    EXPECT_EQ(body->LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    Pose("Idle", 1.0f);
    EXPECT_GT(body->LocalPosition().y, 0.02f) << "breathed in";
    // Up().y is the cosine of the tilt: 0.9999 allows less than one degree, while the 0.995 below
    // asks for more than about 5.7 degrees and the 0.1 for Death for more than about 84.
    EXPECT_GT(Up().y, 0.9999f) << "breathing keeps the body upright";

    Pose("Move", 0.25f);
    EXPECT_GT(body->LocalPosition().y, 0.04f) << "mid-step";
    EXPECT_LT(Up().y, 0.995f) << "swaying onto one side";
    Pose("Move", 0.75f);
    const glm::vec3 otherSide = Up();
    Pose("Move", 0.25f);
    // Opposite signs of x give a negative product, so it does not matter which side the sway takes
    // first.
    EXPECT_LT(Up().x * otherSide.x, 0.0f) << "and onto the other on the next step";

    Pose("Attack", 0.5f);
    EXPECT_GT(Posed(kMiddle).z, 0.2f) << "lunged forward";
    EXPECT_LT(Posed(kHead).y, kHead.y) << "head dipped at the foe";
    Pose("Attack", 1.0f);
    EXPECT_NEAR(body->LocalPosition().z, 0.0f, 1e-4f) << "back at the clip's end";

    Pose("SpecialAttack", 0.25f);
    EXPECT_GT(Posed(kHead).y, kHead.y + 0.15f) << "reared up";
    Pose("SpecialAttack", 0.5f);
    EXPECT_GT(Posed(kMiddle).z, 0.4f) << "a longer lunge than the attack";

    Pose("Death", 1.0f);
    EXPECT_LT(Up().y, 0.1f) << "lying on its side";
    // A bare quarter turn about the origin would bring the middle from height 0.45 down to 0, so
    // the pose has to lift the body as well.
    EXPECT_GT(Posed(kMiddle).y, 0.0f) << "above the ground, not in it";
    EXPECT_EQ(unit.Transform().LocalPosition(), glm::vec3(0.0f)) << "the unit itself never moves";
    EXPECT_EQ(unit.Transform().LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(PlaceholderPoseTest, WalkFollowsTheAnimatorSpeed)
{
    // At the normal rate a 0.1 s step would reach only 0.1 / 0.8 = 0.125 of the clip.
    animator->SetFloat(CAnimator::StringToHash("Speed"), 2.0f);
    Pose("Move", 0.0f);
    world.Step(0.1);  // a quarter of the clip at double speed: mid-step
    EXPECT_GT(body->LocalPosition().y, 0.05f);
}

TEST_F(PlaceholderPoseTest, WithoutAStateTheBodyRests)
{
    Platform::CTransform& lone =
        Platform::CPlaceholderArt::DressUnit(world.CreateObject("Lone"), Platform::EArtFamily::Ranged, 1,
                                             Platform::EArtTeam::Enemy)
            .Object()
            .Transform();
    world.Step(0.1);
    EXPECT_EQ(body->LocalPosition(), glm::vec3(0.0f)) << "nothing played yet";
    EXPECT_EQ(lone.LocalPosition(), glm::vec3(0.0f)) << "no animator to follow";
}
}  // namespace
