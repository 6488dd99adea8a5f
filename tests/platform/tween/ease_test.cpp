/*
 * Checks the easing functions against known values and the keyed curve against hand-computed ones.
 * The easing tests cover both ends, the midpoint and the symmetry of in-out shapes; the curve test
 * covers interpolation, clamping, key order and the empty curve.
 */
#include <gtest/gtest.h>

#include "platform/tween/curve.h"
#include "platform/tween/ease.h"

namespace
{
using Platform::EEase;

struct SEaseCase
{
    EEase Ease;
    float AtHalf;  // from the common easing charts
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndPassesItsChartValueAtHalf)
{
    // For the power curves the In value is 0.5 raised to the power, so InCubic gives 0.125, and
    // Out is one minus that, 0.875. The Back and Elastic curves leave the range 0 to 1 on purpose,
    // so results must not be clamped.
    const SEaseCase cases[] = {
        {EEase::None, 0.5f},
        {EEase::Linear, 0.5f},
        {EEase::InSine, 0.2928932f},
        {EEase::OutSine, 0.7071068f},
        {EEase::InOutSine, 0.5f},
        {EEase::InQuad, 0.25f},
        {EEase::OutQuad, 0.75f},
        {EEase::InOutQuad, 0.5f},
        {EEase::InCubic, 0.125f},
        {EEase::OutCubic, 0.875f},
        {EEase::InOutCubic, 0.5f},
        {EEase::InQuart, 0.0625f},
        {EEase::OutQuart, 0.9375f},
        {EEase::InOutQuart, 0.5f},
        {EEase::InQuint, 0.03125f},
        {EEase::OutQuint, 0.96875f},
        {EEase::InOutQuint, 0.5f},
        {EEase::InExpo, 0.03125f},
        {EEase::OutExpo, 0.96875f},
        {EEase::InOutExpo, 0.5f},
        {EEase::InCirc, 0.1339746f},
        {EEase::OutCirc, 0.8660254f},
        {EEase::InOutCirc, 0.5f},
        {EEase::InBack, -0.0876975f},
        {EEase::OutBack, 1.0876975f},
        {EEase::InOutBack, 0.5f},
        {EEase::InElastic, -0.015625f},
        {EEase::OutElastic, 1.015625f},
        {EEase::InOutElastic, 0.5f},
        {EEase::InBounce, 0.234375f},
        {EEase::OutBounce, 0.765625f},
        {EEase::InOutBounce, 0.5f},
    };
    for (const SEaseCase& c : cases)
    {
        // Names the failing curve by its enum number, since the checks below are shared by all
        // cases.
        SCOPED_TRACE(static_cast<int>(c.Ease));
        EXPECT_FLOAT_EQ(Platform::Ease(c.Ease, 0.0f), 0.0f);
        // The table holds rounded decimals, so this check allows a small absolute error.
        EXPECT_NEAR(Platform::Ease(c.Ease, 0.5f), c.AtHalf, 1e-6f);
        EXPECT_FLOAT_EQ(Platform::Ease(c.Ease, 1.0f), 1.0f);
    }
}

TEST(EaseTest, InOutCurvesAreSymmetricAroundTheirMiddle)
{
    for (EEase ease : {EEase::InOutSine, EEase::InOutCubic, EEase::InOutExpo, EEase::InOutBack,
                       EEase::InOutElastic, EEase::InOutBounce})
    {
        SCOPED_TRACE(static_cast<int>(ease));
        // A curve symmetric about (0.5, 0.5) gives f(t) + f(1 - t) = 1, here with t = 0.2.
        EXPECT_NEAR(Platform::Ease(ease, 0.2f) + Platform::Ease(ease, 0.8f), 1.0f, 1e-5f);
    }
}

TEST(CurveTest, HermiteSegmentsBetweenKeysAndFlatOutside)
{
    const Platform::CCurve line = Platform::CCurve::Line(0.0f, 0.0f, 1.0f, 2.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.5f);
    // Outside the keys the nearest end value holds: 0 before the first and 2 after the last, with
    // no extrapolation.
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 2.0f);

    // Keys given out of order; flat tangents give a smooth step through the middle key.
    const Platform::CCurve bump({{1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.0f}});
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1.0f);
    // Halfway between two keys with flat tangents the Hermite weight is 3 * 0.25 - 2 * 0.125 =
    // 0.5.
    EXPECT_FLOAT_EQ(bump.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(Platform::CCurve().Evaluate(0.5f), 0.0f);
}
}  // namespace
