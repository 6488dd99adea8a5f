/*
 * Checks the camera shake from a single impulse up to the shaker that moves an object.
 * SShakeImpulse turns a time into an offset or, once expired, into nothing; CCameraShakerBase sums
 * its live impulses, clamps the result and writes it to the object's local transform on each world
 * step. Impulses that stand still in the noise make the fade and the sum predictable.
 */
#include "engine/presentation/effects/camera_shaker_base.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/presentation/tweens/euler_angles.h"
#include "platform/core/random.h"
#include "platform/object/world.h"

namespace
{
using VelmoEngine::CCameraShakerBase;
using VelmoEngine::SShakeImpulse;

// A shake speed of 0 keeps the noise at one point, so the offset follows the fade alone.
SShakeImpulse StillImpulse(float duration, float magnitude)
{
    SShakeImpulse impulse;
    impulse.duration = duration;
    impulse.magnitude = magnitude;
    impulse.randomStart = 0.37f;
    return impulse;
}

TEST(ShakeImpulseTest, HoldsFullStrengthForHalfItsTimeThenFadesOut)
{
    const SShakeImpulse impulse = StillImpulse(1.0f, 2.0f);
    // At time 0 the fade has not begun, so this is the offset the later ones are measured against.
    const glm::vec2 full = *impulse.GetOffset(0.0);
    ASSERT_GT(std::abs(full.x), 0.01f) << "the noise point must not sit where the noise is flat";
    const struct
    {
        double Time;
        // Strength is 1 up to half the duration and then falls in a straight line to 0. With a
        // duration of 1 s, time 0.75 leaves 0.25 of the fading 0.5, so 0.5; time 0.9 leaves 0.1 of
        // 0.5, so 0.2.
        float Strength;
    } cases[] = {{0.25, 1.0f}, {0.5, 1.0f}, {0.75, 0.5f}, {0.9, 0.2f}};
    for (const auto& test : cases)
    {
        const auto offset = impulse.GetOffset(test.Time);
        ASSERT_TRUE(offset) << test.Time;
        EXPECT_NEAR(offset->x, full.x * test.Strength, 1e-5f) << test.Time;
        EXPECT_NEAR(offset->y, full.y * test.Strength, 1e-5f) << test.Time;
    }
    EXPECT_FALSE(impulse.GetOffset(1.0)) << "expired at its duration";
    EXPECT_FALSE(impulse.GetOffset(5.0));
}

class CameraShakerTest : public ::testing::Test
{
protected:
    Platform::CWorld world;
    Platform::CObject& object = world.CreateObject("Shaker");
    CCameraShakerBase* shaker = object.AddComponent<CCameraShakerBase>();
};

TEST_F(CameraShakerTest, AnImpulseShakesUntilItsTimeIsUpEvenWhilePaused)
{
    // With a time scale of 0, scaled time stands still, so the impulse can only expire if the
    // shaker counts unscaled time.
    world.Clock().SetTimeScale(0.0);
    shaker->Shake(1.0f, 5.0f, 0.5f);
    bool moved = false;
    for (int frame = 0; frame < 3; ++frame)
    {
        world.Step(0.25);
        // Gathered over three frames, since the noise may be near zero in a single one.
        moved = moved || object.Transform().LocalPosition() != glm::vec3(0.0f);
        EXPECT_EQ(shaker->ImpulseCount(), 1u) << frame;
    }
    EXPECT_TRUE(moved);
    // The fourth step brings the total to 4 * 0.25 = 1 s, the impulse's duration.
    world.Step(0.25);
    EXPECT_EQ(shaker->ImpulseCount(), 0u) << "removed in the first frame at 1 s";
    EXPECT_EQ(object.Transform().LocalPosition(), glm::vec3(0.0f))
        << "the last frame writes the rest position";
}

TEST_F(CameraShakerTest, ImpulsesAddUpBeforeTheSumIsClamped)
{
    // Replays the shared generator's draws to give both impulses an offset of exactly 0.8.
    constexpr uint32_t kSeed = 99;
    Platform::CRandom replay(kSeed);
    float magnitudes[2];
    for (float& magnitude : magnitudes)
    {
        SShakeImpulse probe = StillImpulse(10.0f, 1.0f);
        probe.randomStart = replay.Range(-1000.0f, 1000.0f);
        // The offset grows in proportion to the magnitude, so dividing 0.8 by the offset at
        // magnitude 1 gives the magnitude wanted. A probe of 0.5 would give 1.6.
        magnitude = 0.8f / probe.GetOffset(0.0)->x;
    }
    // Seeded after the replay and right before the shakes, so each Shake draws the start its
    // magnitude was worked out for. Another draw in between, or the two calls swapped, would break
    // the match.
    Platform::CRandom::Shared().Seed(kSeed);
    shaker->Shake(10.0f, 0.0f, magnitudes[0]);
    shaker->Shake(10.0f, 0.0f, magnitudes[1]);
    EXPECT_NEAR(shaker->GetCurrentShakeForce().x, 1.6f, 1e-4f) << "the force is not clamped";

    world.Step(0.1);
    // The sum of 1.6 is cut to 1 only when it is written to the transform.
    EXPECT_FLOAT_EQ(object.Transform().LocalPosition().x, 1.0f);
}

TEST_F(CameraShakerTest, StoppingImpulsesLetsTheObjectGlideHome)
{
    const std::string first = shaker->Shake(10.0f, 5.0f, 1.0f);
    shaker->Shake(10.0f, 5.0f, 1.0f);
    // An unknown handle must leave both impulses running.
    shaker->StopShaker("not-a-handle");
    EXPECT_EQ(shaker->ImpulseCount(), 2u);
    shaker->StopShaker(first);
    EXPECT_EQ(shaker->ImpulseCount(), 1u);
    shaker->StopAllShakes();
    EXPECT_EQ(shaker->ImpulseCount(), 0u);

    // Moved by hand once no impulse is left, so the steps below show the glide alone. Its share of
    // the way is ten times the frame time: 0.05 s gives 0.5, and 0.1 s gives 1.
    object.Transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    world.Step(0.05);
    EXPECT_EQ(object.Transform().LocalPosition(), glm::vec3(0.5f, 1.0f, 0.0f)) << "half way at 0.05 s";
    world.Step(0.1);
    EXPECT_EQ(object.Transform().LocalPosition(), glm::vec3(0.0f)) << "all the way once a frame lasts 0.1 s";
}

TEST_F(CameraShakerTest, RollFollowsTheHorizontalOffset)
{
    shaker->shakeRotation = true;
    shaker->rotationModificator = 10.0f;
    shaker->Shake(10.0f, 5.0f, 1.0f);
    world.Step(0.1);  // a frame of 0.1 s makes the roll catch up at once
    const float x = object.Transform().LocalPosition().x;
    const float roll = VelmoEngine::CEulerAngles::FromRotation(object.Transform().LocalRotation()).z;
    // An offset of 0.3, for example, must give a roll of 3.
    EXPECT_NEAR(roll, x * 10.0f, 1e-3f);
}
}  // namespace
