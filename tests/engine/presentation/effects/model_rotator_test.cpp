/*
 * Feeds a CModelRotator hand-made pointer events and fixed-length world steps, then reads back the
 * model's yaw, the momentum left on an axis and who holds the gesture. MakeRotator configures the
 * component on an inactive object and switches it on; from then on a test calls press, drag and
 * release directly. A drag turns the model at once, while momentum and autorotation need a Step to
 * act. The scroll fixture adds a scroll view and checks which of the two takes a drag.
 */
#include "engine/presentation/effects/model_rotator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/presentation/tweens/euler_angles.h"
#include "platform/ui/scroll_rect.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using VelmoEngine::CModelRotator;
using VelmoEngine::EAxis;
using VelmoEngine::EControlAxis;
using VelmoEngine::EControlLock;
using VelmoEngine::SAxisRotationInfo;

// Turns the model about y when dragged along x, at most 10 degrees a drag event.
SAxisRotationInfo YawFromHorizontalDrag()
{
    // With a sensitivity of 1, a drag of one unit turns the model by one degree, so expected
    // angles can be read straight off the deltas. The limit holds in both directions: 50 counts as
    // 10 and -30 as -10.
    SAxisRotationInfo info;
    info.MovingAxis = EAxis::Y;
    info.DetectionAxis = EControlAxis::X;
    info.MaxRotationSpeed = 10.0f;
    info.SensitivityMultiplier = 1.0f;
    return info;
}

Platform::SPointerEventData Pointer(glm::vec2 delta, glm::vec2 position = glm::vec2(0.0f), int id = 1)
{
    // The tests keep the default id, so press, drag and release belong to one pointer. Where
    // positions are passed, each is the previous one moved on by its delta.
    Platform::SPointerEventData data;
    data.PointerId = id;
    data.Delta = delta;
    data.Position = position;
    return data;
}

class ModelRotatorTest : public ::testing::Test
{
protected:
    // Built inactive, so its settings are in place when it sets itself up.
    CModelRotator& MakeRotator(std::vector<SAxisRotationInfo> axes, bool smooth = false)
    {
        Platform::CObject& area = harness.world.CreateObject("Rotator", &canvas.Object());
        area.SetActive(false);
        auto* rotator = area.AddComponent<CModelRotator>();
        rotator->SetObjectToRotate(&model.Transform());
        rotator->controlledAxes = std::move(axes);
        // Only the two tests that measure slowing momentum turn this on.
        rotator->enableSmoothMove = smooth;
        area.SetActive(true);
        return *rotator;
    }
    // In degrees. A drag to the right has a positive delta but lowers this angle, hence the
    // negative expectations.
    float Yaw() const { return VelmoEngine::CEulerAngles::FromRotation(model.Transform().Rotation()).y; }
    // One physics step per frame.
    void Step() { harness.world.Step(CModelRotator::kPhysicsStepSeconds); }

    // Must stay the first member: canvas and model are made through it in their initializers,
    // which run in declaration order.
    PexoraTest::CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    Platform::CObject& model = harness.world.CreateObject("Model");
};

TEST_F(ModelRotatorTest, ADragTurnsTheModelByItsDeltaUpToTheAxisLimit)
{
    CModelRotator& rotator = MakeRotator({YawFromHorizontalDrag()});
    auto down = Pointer({0.0f, 0.0f});
    rotator.OnPointerDown(down);
    auto drag = Pointer({4.0f, 0.0f});
    rotator.OnDrag(drag);
    EXPECT_NEAR(Yaw(), -4.0f, 1e-3f);
    auto fast = Pointer({50.0f, 0.0f});
    rotator.OnDrag(fast);
    // The 50 is cut to 10 and added to the -4 already turned. The limit applies to each event, not
    // to the total.
    EXPECT_NEAR(Yaw(), -14.0f, 1e-3f) << "limited to 10 a drag";
    auto sideways = Pointer({0.0f, 30.0f});
    rotator.OnDrag(sideways);
    EXPECT_NEAR(Yaw(), -14.0f, 1e-3f) << "a vertical drag is not read";

    // The pointer is still down, so the earlier drags must not carry on turning the model as
    // momentum.
    Step();
    Step();
    EXPECT_NEAR(Yaw(), -14.0f, 1e-3f) << "a held pointer that stands still turns nothing";
}

TEST_F(ModelRotatorTest, AFlingSlowsDownStepByStepUntilAutorotationTakesOver)
{
    SAxisRotationInfo info = YawFromHorizontalDrag();
    info.EnableAutorotation = true;
    info.AutoRotationSpeed = 0.12f;
    CModelRotator& rotator = MakeRotator({info}, true);
    auto down = Pointer({0.0f, 0.0f});
    rotator.OnPointerDown(down);
    auto drag = Pointer({0.35f, 0.0f});
    rotator.OnDrag(drag);
    rotator.OnPointerUp(drag);
    // The release keeps the last drag's delta as momentum; 0.35 is far below the limit of 10, so
    // nothing is cut.
    EXPECT_FLOAT_EQ(rotator.GetAxisValueDelta(EControlAxis::X), 0.35f);

    // Each step turns by the larger of the momentum and the autorotation, then slows by 0.1.
    const struct
    {
        // In the fourth step the momentum of 0.05 is less than the autorotation's 0.12, so the
        // model turns by 0.12. Taking 0.1 from 0.05 would pass zero, so the momentum stops at 0
        // and the autorotation carries on alone.
        float Turn;
        float MomentumAfter;
    } steps[] = {{0.35f, 0.25f}, {0.25f, 0.15f}, {0.15f, 0.05f}, {0.12f, 0.0f}, {0.12f, 0.0f}};
    for (const auto& step : steps)
    {
        // Only the change within one step is compared, so the turn made before the loop does not
        // matter. Yaw falls as the model turns, so the difference is positive.
        const float before = Yaw();
        Step();
        EXPECT_NEAR(before - Yaw(), step.Turn, 1e-4f);
        EXPECT_NEAR(rotator.GetAxisValueDelta(EControlAxis::X), step.MomentumAfter, 1e-5f);
    }
}

TEST_F(ModelRotatorTest, AMomentumBelowTheMinimumIsZeroed)
{
    CModelRotator& rotator = MakeRotator({YawFromHorizontalDrag()}, true);
    rotator.SetImpuls(EControlAxis::X, 0.305f);
    // The last step starts from 0.005 and would reach -0.095; it must end at exactly 0 instead of
    // pushing the model back the other way.
    const float expected[] = {0.205f, 0.105f, 0.005f, 0.0f};
    for (const float momentum : expected)
    {
        Step();
        EXPECT_NEAR(rotator.GetAxisValueDelta(EControlAxis::X), momentum, 1e-5f);
    }
}

TEST_F(ModelRotatorTest, ImpulsesAndResetsFollowTheLastDragDirection)
{
    SAxisRotationInfo info = YawFromHorizontalDrag();
    info.EnableAutorotation = true;
    info.AutoRotationSpeed = 2.0f;
    CModelRotator& rotator = MakeRotator({info});

    // Without a speed the impulse takes the axis's MaxRotationSpeed, and before any drag it points
    // forward.
    rotator.SetImpuls(EControlAxis::X);
    EXPECT_FLOAT_EQ(rotator.GetAxisValueDelta(EControlAxis::X), 10.0f) << "full speed";
    rotator.SetImpuls(EControlAxis::X, 3.0f);
    EXPECT_FLOAT_EQ(rotator.GetAxisValueDelta(EControlAxis::X), 10.0f)
        << "a smaller impulse keeps the larger";

    // A leftward fling turns the autorotation and later impulses leftward.
    auto down = Pointer({0.0f, 0.0f});
    rotator.OnPointerDown(down);
    auto left = Pointer({-30.0f, 0.0f});
    rotator.OnDrag(left);
    rotator.OnPointerUp(left);
    EXPECT_FLOAT_EQ(rotator.GetAxisValueDelta(EControlAxis::X), -10.0f) << "limited to the axis's speed";
    // The autorotation keeps its size of 2 and takes only its sign from the drag.
    EXPECT_FLOAT_EQ(rotator.AxisAutoSpeed(0), -2.0f);
    // The same 3 now comes out as -3, because an impulse takes its sign from the last drag.
    rotator.SetImpuls(EControlAxis::X, 3.0f);
    EXPECT_FLOAT_EQ(rotator.GetAxisValueDelta(EControlAxis::X), -3.0f);

    // Reset picks axes by the drag direction they read, not by the axis they turn. This one turns
    // about Y but reads X, so naming Y leaves it alone.
    rotator.Reset(EControlAxis::Y);
    EXPECT_FLOAT_EQ(rotator.AxisAutoSpeed(0), -2.0f) << "no axis reads Y";
    // None does reach the axis. Its speed returns to the configured 2, and its momentum starts
    // from that speed, not from 0.
    rotator.Reset(EControlAxis::None);
    EXPECT_FLOAT_EQ(rotator.AxisAutoSpeed(0), 2.0f);
    EXPECT_FLOAT_EQ(rotator.GetAxisValueDelta(EControlAxis::X), 2.0f);
    rotator.SetImpuls(EControlAxis::X, 3.0f);
    EXPECT_FLOAT_EQ(rotator.GetAxisValueDelta(EControlAxis::X), 3.0f) << "reset points the last drag forward";
}

TEST_F(ModelRotatorTest, AnAxisWithAStartingImpulseIsFlungWheneverEnabled)
{
    SAxisRotationInfo info = YawFromHorizontalDrag();
    info.OnEnableMaxImpulse = true;
    // No press and no step is needed: the impulse is given when MakeRotator activates the object.
    CModelRotator& rotator = MakeRotator({info});
    EXPECT_FLOAT_EQ(rotator.GetAxisValueDelta(EControlAxis::X), 10.0f);
}

TEST_F(ModelRotatorTest, ASecondPressOfTheSamePointerIsIgnored)
{
    CModelRotator& rotator = MakeRotator({YawFromHorizontalDrag()});
    auto down = Pointer({0.0f, 0.0f});
    rotator.OnPointerDown(down);
    rotator.OnPointerDown(down);
    // One release ends the hold even after two presses, so presses are not counted up.
    rotator.OnPointerUp(down);
    EXPECT_FALSE(rotator.DragTriggered());

    rotator.SetImpuls(EControlAxis::X, 5.0f);
    // A release of a pointer that is not held must leave the momentum alone.
    rotator.OnPointerUp(down);
    EXPECT_FLOAT_EQ(rotator.GetAxisValueDelta(EControlAxis::X), 5.0f) << "the pointer is no longer held";
}

TEST_F(ModelRotatorTest, ATurnWithoutIgnoringTheClockWaitsWhileTheGameIsPaused)
{
    SAxisRotationInfo info = YawFromHorizontalDrag();
    info.EnableAutorotation = true;
    info.AutoRotationSpeed = 1.0f;
    MakeRotator({info});
    // At scale 0 the world still runs its frame, but scaled time stands still, so no turn falls
    // due.
    harness.world.Clock().SetTimeScale(0.0);
    Step();
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4f);
    harness.world.Clock().SetTimeScale(1.0);
    Step();
    Step();
    EXPECT_NEAR(Yaw(), -2.0f, 1e-3f) << "one degree a physics step";
}

TEST_F(ModelRotatorTest, IgnoringTheClockItTurnsOnRealTimeWhilePaused)
{
    SAxisRotationInfo info = YawFromHorizontalDrag();
    info.EnableAutorotation = true;
    info.AutoRotationSpeed = 1.0f;
    // Built by hand because MakeRotator activates the object before it returns, and here the clock
    // setting has to be in place before that.
    Platform::CObject& area = harness.world.CreateObject("Rotator", &canvas.Object());
    area.SetActive(false);
    auto* rotator = area.AddComponent<CModelRotator>();
    rotator->SetObjectToRotate(&model.Transform());
    rotator->controlledAxes = {info};
    rotator->SetIgnoreTimescale(true);
    area.SetActive(true);  // the first step runs at once
    harness.world.Clock().SetTimeScale(0.0);
    // One degree was turned on activation and this step adds the second, although the game clock
    // stands still.
    Step();
    EXPECT_NEAR(Yaw(), -2.0f, 1e-3f);
    area.SetActive(false);
    Step();
    EXPECT_NEAR(Yaw(), -2.0f, 1e-3f) << "stopped while inactive";
}

class ModelRotatorScrollTest : public ModelRotatorTest
{
protected:
    void SetUp() override
    {
        Platform::CRectTransform& view = harness.MakeRect("View", canvas.Object(), {400.0f, 400.0f});
        scroll = view.Object().AddComponent<Platform::CScrollRect>();
        // The content is 1600 units taller than the view, which leaves it room to scroll.
        scroll->SetContent(&harness.MakeRect("Content", view.Object(), {400.0f, 2000.0f}));
        rotator = &MakeRotator({YawFromHorizontalDrag()});
        // These two are set after activation but before the first press, in time for each gesture
        // to be arbitrated between rotator and scroll view.
        rotator->parentScrollRect = scroll;
        rotator->exclusiveControl = true;
        harness.Frame();
    }

    Platform::CScrollRect* scroll = nullptr;
    CModelRotator* rotator = nullptr;
};

TEST_F(ModelRotatorScrollTest, ADiagonalDragLocksNothingUntilOneDirectionLeads)
{
    auto down = Pointer({0.0f, 0.0f}, {270.0f, 480.0f});
    rotator->OnPointerDown(down);
    // Equal x and y give neither direction the lead, so the choice stays open for the next event.
    auto diagonal = Pointer({3.0f, 3.0f}, {273.0f, 483.0f});
    rotator->OnDrag(diagonal);
    EXPECT_EQ(rotator->ControlLock(), EControlLock::None);
    // Horizontal leads whether this event is taken alone (5 against 1) or with the one before (8
    // against 4).
    auto horizontal = Pointer({5.0f, 1.0f}, {278.0f, 484.0f});
    rotator->OnDrag(horizontal);
    EXPECT_EQ(rotator->ControlLock(), EControlLock::Rotator);
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ModelRotatorScrollTest, AVerticalDragScrollsAndDoesNotTurnTheModel)
{
    auto down = Pointer({0.0f, 0.0f}, {270.0f, 480.0f});
    rotator->OnPointerDown(down);
    auto vertical = Pointer({1.0f, 20.0f}, {271.0f, 500.0f});
    rotator->OnDrag(vertical);
    EXPECT_EQ(rotator->ControlLock(), EControlLock::Parent);
    EXPECT_TRUE(scroll->IsDragging());
    // Read after the drag that took the lock, so the comparison covers only the movement of the
    // next event.
    const glm::vec2 contentBefore = scroll->Content()->AnchoredPosition();
    auto further = Pointer({1.0f, 30.0f}, {272.0f, 530.0f});
    rotator->OnDrag(further);
    EXPECT_GT(scroll->Content()->AnchoredPosition().y, contentBefore.y) << "the scroll view follows";
    // Both events also moved 1 to the right. Had they reached the axis, the yaw would be -2.
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4f);

    rotator->OnPointerUp(further);
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_EQ(rotator->ControlLock(), EControlLock::None);
}

TEST_F(ModelRotatorScrollTest, WithoutManualRotationTheNextGestureMayStillScroll)
{
    rotator->enableManualRotation = false;
    auto down = Pointer({0.0f, 0.0f}, {270.0f, 480.0f});
    rotator->OnPointerDown(down);
    auto horizontal = Pointer({20.0f, 0.0f}, {290.0f, 480.0f});
    // The rotator takes the lock even though it may not turn the model by hand.
    rotator->OnDrag(horizontal);
    EXPECT_EQ(rotator->ControlLock(), EControlLock::Rotator);
    rotator->OnPointerUp(horizontal);

    // If the release had left the lock with the rotator, this second gesture could not pass to the
    // scroll view.
    rotator->OnPointerDown(down);
    auto vertical = Pointer({0.0f, 20.0f}, {270.0f, 500.0f});
    rotator->OnDrag(vertical);
    EXPECT_EQ(rotator->ControlLock(), EControlLock::Parent);
    EXPECT_TRUE(scroll->IsDragging());
}
}  // namespace
