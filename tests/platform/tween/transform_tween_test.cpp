/*
 * Checks the tweens that move, scale and rotate a transform. Rotations are judged by where they
 * send the x axis, since two quaternions of opposite sign stand for the same rotation and could
 * not be compared directly.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/object/transform.h"
#include "tests/platform/tween/tween_fixture.h"

namespace
{
using Platform::CTweenHandle;
using Platform::EEase;
using Platform::ERotateMode;

class TransformTweenTest : public PexoraTest::TweenTest
{
protected:
    Platform::CObject& object = world.CreateObject("icon");
    Platform::CTransform& transform = object.Transform();
};

// The tolerance covers rounding in the trigonometry and in the quaternion products.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTweenTest, LocalMoveAndScaleAreTargetedAtTheObject)
{
    transform.SetLocalPosition({5.0f, 15.0f, 0.0f});
    transform.SetLocalScale(glm::vec3(2.0f));
    tweens.LocalMove(transform, {5.0f, 25.0f, 0.0f}, 1.0f).SetEase(EEase::Linear);
    tweens.LocalScale(transform, glm::vec3(2.4f), 1.0f).SetEase(EEase::Linear);
    Frames(2);
    ExpectNear(transform.LocalPosition(), {5.0f, 20.0f, 0.0f});
    ExpectNear(transform.LocalScale(), glm::vec3(2.2f));
    // No target was set by hand: both tweens took the object that owns the transform, so killing
    // by the object finds the two of them.
    EXPECT_EQ(tweens.Kill(&object), 2);
    Frames(2);
    ExpectNear(transform.LocalPosition(), {5.0f, 20.0f, 0.0f});
}

TEST_F(TransformTweenTest, FullTurnsSpinAroundWhileShortestTakesTheShortWay)
{
    const CTweenHandle spin =
        tweens.LocalRotate(transform, {0.0f, 0.0f, 360.0f}, 1.0f, ERotateMode::FullTurns)
            .SetEase(EEase::Linear)
            .SetRelative()
            .SetLoops(Platform::kInfiniteLoops);
    Frames(1);
    ExpectNear(transform.LocalRotation() * glm::vec3(1, 0, 0), {0.0f, 1.0f, 0.0f});
    Frames(1);
    ExpectNear(transform.LocalRotation() * glm::vec3(1, 0, 0), {-1.0f, 0.0f, 0.0f});
    // Seven frames make 630 degrees, which is 270 after one full turn, so the x axis points to -y.
    Frames(5);
    ExpectNear(transform.LocalRotation() * glm::vec3(1, 0, 0), {0.0f, -1.0f, 0.0f});
    // The spin is endless and would otherwise keep writing the rotation that the next tween
    // drives.
    spin.Kill();

    // 270 degrees about z is reached the short way round, through -45 at half time.
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    tweens.LocalRotate(transform, {0.0f, 0.0f, 270.0f}, 1.0f).SetEase(EEase::Linear);
    Frames(2);
    const float half = glm::radians(-45.0f);
    ExpectNear(transform.LocalRotation() * glm::vec3(1, 0, 0), {std::cos(half), std::sin(half), 0.0f});
}

TEST_F(TransformTweenTest, RotateTurnsTheWorldRotationUnderARotatedParent)
{
    Platform::CObject& parent = world.CreateObject("parent");
    parent.Transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    transform.SetParent(&parent.Transform(), false);
    // The target is a world rotation of zero. Under a parent turned by 90 degrees the local
    // rotation must become -90, which sends x to -y. Two frames cover the 0.5 s, so the ease does
    // not affect the result.
    tweens.Rotate(transform, {0.0f, 0.0f, 0.0f}, 0.5f);
    Frames(2);
    ExpectNear(transform.Rotation() * glm::vec3(1, 0, 0), {1.0f, 0.0f, 0.0f});
    ExpectNear(transform.LocalRotation() * glm::vec3(1, 0, 0), {0.0f, -1.0f, 0.0f});
}
}  // namespace
