/*
 * Checks the punch shape on its own and then as applied to an object's scale and position. The
 * curve gives a factor that the tweens multiply by the punch vector and add to the resting value,
 * so a finished punch ends where it began.
 */
#include <gtest/gtest.h>

#include "platform/object/transform.h"
#include "platform/tween/punch.h"
#include "tests/platform/tween/tween_fixture.h"

namespace
{
using Platform::PunchCurve;

TEST(PunchCurveTest, SwingsOutFirstAndDecaysAtItsKeyTimes)
{
    struct SCase
    {
        float T;
        int Swings;
        float Elasticity;
        float Expected;
    };
    // Four swings peak at 0.125, 0.375, 0.625 and 0.875, with sizes falling from 1 by a quarter
    // each time. Elasticity scales the backward swings: at 0.375, -0.75 * 0.5 = -0.375, and zero
    // elasticity removes them.
    const SCase cases[] = {
        {0.0f, 4, 1.0f, 0.0f},
        {0.125f, 4, 1.0f, 1.0f},
        {0.25f, 4, 1.0f, 0.0f},
        {0.375f, 4, 1.0f, -0.75f},
        {0.625f, 4, 1.0f, 0.5f},
        {0.875f, 4, 1.0f, -0.25f},
        {0.375f, 4, 0.5f, -0.375f},
        {0.375f, 4, 0.0f, 0.0f},
        {1.0f, 4, 1.0f, 0.0f},
        // No vibrato still kicks once: out to the full punch and back.
        {0.5f, 0, 0.0f, 1.0f},
        {0.25f, 0, 0.0f, 0.70711f},
        {1.0f, 0, 0.0f, 0.0f},
    };
    for (const SCase& c : cases)
        EXPECT_NEAR(PunchCurve(c.T, c.Swings, c.Elasticity), c.Expected, 1e-4f)
            << "t " << c.T << ", swings " << c.Swings << ", elasticity " << c.Elasticity;
}

class PunchTest : public PexoraTest::TweenTest
{
protected:
    Platform::CObject& object = world.CreateObject("counter");
    Platform::CTransform& transform = object.Transform();
};

// The counter's punch: 0.3 over 0.4 s without vibrato or elasticity.
TEST_F(PunchTest, ScalePunchPeaksHalfwayAndComesBackToRest)
{
    transform.SetLocalScale(glm::vec3(2.0f));
    Platform::PunchScale(tweens, transform, glm::vec3(0.3f), 0.4f, 0, 0.0f);
    Frames(1, 0.2);
    EXPECT_NEAR(transform.LocalScale().x, 2.3f, 1e-4f);
    Frames(1, 0.1);
    // At 0.3 s of 0.4 the punch is three quarters through, where the single kick is back at
    // sin(135 degrees) = 0.70711 of its height.
    EXPECT_NEAR(transform.LocalScale().y, 2.0f + 0.3f * 0.70711f, 1e-4f);
    Frames(1, 0.1);
    // Exact equality, so that repeated punches cannot make the scale drift.
    EXPECT_EQ(transform.LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(tweens.Kill(&object), 0) << "a finished punch is gone";
}

TEST_F(PunchTest, PositionPunchSwingsBackPastRestByItsElasticity)
{
    transform.SetLocalPosition({5.0f, 5.0f, 0.0f});
    // Two swings a second over one second: out to +10, then back past rest to -5.
    Platform::PunchPosition(tweens, transform, {0.0f, 10.0f, 0.0f}, 1.0f, 2, 1.0f);
    Frames(1);
    EXPECT_NEAR(transform.LocalPosition().y, 15.0f, 1e-4f);
    // Now at 0.75 s, the peak of the second swing: its size is half of 10, so y = 5 - 5 = 0.
    Frames(2);
    EXPECT_NEAR(transform.LocalPosition().y, 0.0f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(transform.LocalPosition().y, 5.0f, 1e-4f);
    EXPECT_EQ(transform.LocalPosition().x, 5.0f);
}
}  // namespace
