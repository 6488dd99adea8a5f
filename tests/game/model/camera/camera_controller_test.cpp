/*
 * Drives the camera through an input rig frame by frame: queued commands move the holder to its
 * anchors, noise turns the game camera itself, and the controller turns pointer and view rays into
 * ground points and canvas positions. Anchors and start poses are set before rig.Init, which reads
 * them. After that nearly every change needs a rig.Step before its effect can be checked. The last
 * test sends the camera's frames through a post-process stack on a null graphics device.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/presentation/post_process/post_process_controller.h"
#include "engine/presentation/post_process/render_input.h"
#include "platform/render3d/material.h"
#include "platform/render3d/null_graphics_device.h"
#include "platform/render3d/render_system.h"
#include "tests/common/log_capture.h"
#include "tests/game/model/input/input_test_rig.h"

namespace
{
using namespace Pexora;
using PexoraTest::CInputRig;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraMovementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.AddAnchor(ECameraPosition::Arena, {0, 10, -10});
        // Battle differs from Arena in rotation too, a quarter turn about the vertical axis, so
        // the tests can tell whether the holder takes over the rotation as well.
        rig.AddAnchor(ECameraPosition::Battle, {0, 20, -20})
            .Transform()
            .SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        rig.Init();
    }

    glm::vec3 HolderPosition() const { return rig.holder->Transform().LocalPosition(); }

    CInputRig rig;
};

TEST_F(CameraMovementTest, CommandsQueuedInOneFrameAreAppliedOnePerFrameTheLastWinning)
{
    rig.movement->AddCommand({ECameraPosition::Arena, ECameraMovement::Force});
    // The third value is an offset on top of the anchor: (0, 20, -20) plus (1, 0, 0) gives the (1,
    // 20, -20) expected after the second frame.
    rig.movement->AddCommand({ECameraPosition::Battle, ECameraMovement::Force, {1, 0, 0}});
    rig.Step();
    ExpectNear(HolderPosition(), {0, 10, -10});
    // One command was used up by the frame and the other still waits.
    EXPECT_EQ(rig.movement->QueuedCommands(), 1u);
    rig.Step();
    ExpectNear(HolderPosition(), {1, 20, -20});
    // The dot product of two unit quaternions is 1 when they are equal, so one comparison covers
    // all four components.
    EXPECT_NEAR(glm::dot(rig.holder->Transform().LocalRotation(),
                         glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))),
                1.0f, 1e-5f);
}

// Each frame covers 3 x frame time of the remaining way, all of it in a frame of 1/3 s or more.
TEST_F(CameraMovementTest, InterpolationCoversThreeTimesTheFrameTimeOfTheRemainingWay)
{
    struct SCase
    {
        double FrameSeconds;
        float Covered;
    };
    const SCase cases[] = {{0.1, 0.3f}, {0.2, 0.6f}, {1.0 / 3.0, 1.0f}, {1.0, 1.0f}};
    for (const SCase& c : cases)
    {
        // Each case starts from the same pose, otherwise the way remaining would depend on the
        // case before.
        rig.holder->Transform().SetLocalPosition({0, 0, 0});
        rig.holder->Transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        rig.movement->AddCommand(SCameraCommand(ECameraPosition::Battle));
        rig.Step(c.FrameSeconds);
        // A frame of 0.1 s covers 0.3 of the way, so the holder stands at (0, 6, -6), turned by 27
        // degrees. A frame of 1 s would give a factor of 3, but the holder stops at the anchor and
        // does not overshoot.
        ExpectNear(HolderPosition(), glm::vec3(0, 20, -20) * c.Covered, 1e-3f);
        EXPECT_NEAR(glm::angle(rig.holder->Transform().LocalRotation()), glm::radians(90.0f) * c.Covered,
                    1e-3f)
            << c.FrameSeconds;
    }
}

TEST_F(CameraMovementTest, WithoutCommandsTheRigStaysWhereItStarted)
{
    // The anchors alone give no target; the holder stays put until a command names one.
    rig.Step();
    ExpectNear(HolderPosition(), {0, 0, 0});
}

TEST_F(CameraMovementTest, AnUnknownPositionIsLoggedAndLeavesTheTargets)
{
    rig.movement->AddCommand({ECameraPosition::Arena, ECameraMovement::Force});
    rig.Step();
    PexoraTest::CLogCapture log;
    // Inventory has no anchor in this rig. The whole command is dropped, its offset of (5, 5, 5)
    // included, so target and offset remain those of the Arena command.
    rig.movement->AddCommand({ECameraPosition::Inventory, ECameraMovement::Force, {5, 5, 5}});
    rig.Step();
    EXPECT_EQ(log.Count("Unknown Camera Position"), 1u);
    ExpectNear(rig.movement->TargetPosition(), {0, 10, -10});
    ExpectNear(rig.movement->OffsetPosition(), {0, 0, 0});
    ExpectNear(HolderPosition(), {0, 10, -10});
}

TEST(CameraMovement, TwoAnchorsOfOneTypeAreADataError)
{
    // Uses a rig of its own, because the fixture has already added its anchors and run Init by the
    // time a test starts.
    CInputRig rig;
    rig.AddAnchor(ECameraPosition::World, {1, 0, 0});
    rig.AddAnchor(ECameraPosition::World, {2, 0, 0});
    // The capture has to begin before Init, which is where the duplicate is reported.
    PexoraTest::CLogCapture log;
    rig.Init();
    EXPECT_EQ(log.Count("Camera position World is defined twice"), 1u);
    rig.movement->AddCommand({ECameraPosition::World, ECameraMovement::Force});
    rig.Step();
    ExpectNear(rig.holder->Transform().LocalPosition(), {1, 0, 0});  // the first one stays
}

class CameraShakeTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.Init(); }
    // The shake is read from the camera's local rotation, apart from the holder that the movement
    // commands turn.
    glm::quat ShakenRotation() const { return rig.camera->GameCamera()->Transform().LocalRotation(); }

    CInputRig rig;
};

TEST_F(CameraShakeTest, NoiseAddsUpToOneAtMost)
{
    rig.shake->AddNoise(0.7f);
    // 0.7 + 0.7 would be 1.4; the sum is capped at 1.
    rig.shake->AddNoise(0.7f);
    EXPECT_FLOAT_EQ(rig.shake->TargetNoise(), 1.0f);
}

TEST_F(CameraShakeTest, FullNoiseDecaysToNothingInTwoSecondsAndTheLastRotationStays)
{
    rig.Step(0.05);
    rig.shake->AddNoise(1.0f);
    float largestAngle = 0.0f;
    bool moved = false;
    // Eight frames of 0.25 s make the two seconds after which the noise has to be 0.
    for (int frame = 0; frame < 8; ++frame)
    {
        rig.Step(0.25);
        // The largest angle over all frames is kept, because the limit must hold throughout and
        // not just at the end. It is 7 x 1.732, about 12.1 degrees.
        largestAngle = std::max(largestAngle, glm::angle(ShakenRotation()));
        moved = moved || glm::angle(ShakenRotation()) > 0.0f;
    }
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(rig.shake->TargetNoise(), 0.0f);
    // Three axes of at most 7 degrees each.
    EXPECT_LE(largestAngle, glm::radians(7.0f) * std::sqrt(3.0f) + 1e-4f);
    // Once the noise is gone the rotation is no longer touched, neither reset nor recomputed,
    // which is why the comparison is exact.
    const glm::quat last = ShakenRotation();
    rig.Step(0.25);
    EXPECT_EQ(ShakenRotation(), last);
}

class CameraControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Looking 45 degrees down at the origin from above and behind; the rig keeps its start as target.
        rig.holder->Transform().SetPosition({0, 10, -10});
        // A positive turn about x tips the view down: from (0, 10, -10) it runs along (0, -0.71,
        // 0.71) and meets the ground at the origin.
        rig.holder->Transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0)));
        rig.Init();
        rig.Step();
    }

    CInputRig rig;
};

TEST_F(CameraControllerTest, PointerAndViewRaysMeetTheGroundUnderTheScreenCentre)
{
    // The middle of the rig's screen, so the pointer ray and the view ray have to hit the same
    // point.
    rig.source.MovePointer({250, 500});
    rig.Step();
    const auto pointerGround = rig.camera->GetPointerForwardIntersection();
    ASSERT_TRUE(pointerGround.has_value());
    ExpectNear(*pointerGround, {0, 0, 0}, 1e-3f);
    const auto viewGround = rig.camera->GetCameraForwardIntersection();
    ASSERT_TRUE(viewGround.has_value());
    ExpectNear(*viewGround, {0, 0, 0}, 1e-3f);
    ExpectNear(rig.camera->GetCameraForwardRay().Origin, {0, 10, -10});

    // Screen y counts from the top. A ray 15 degrees below the horizon from a height of 10 travels
    // 10 / tan 15, about 37.3, and lands near z = 27, well past the limit of 5.
    rig.source.MovePointer({250, 0});
    rig.Step();
    const auto farther = rig.camera->GetPointerForwardIntersection();
    ASSERT_TRUE(farther.has_value()) << "the top edge is 15 degrees below the horizon";
    EXPECT_GT(farther->z, 5.0f);
}

TEST_F(CameraControllerTest, ARayAboveTheHorizonHasNoGroundPoint)
{
    // The view now points 45 degrees upwards. No frame is stepped, so the ray has to come from the
    // transform as it is at the call.
    rig.holder->Transform().SetRotation(glm::angleAxis(glm::radians(-45.0f), glm::vec3(1, 0, 0)));
    EXPECT_FALSE(rig.camera->GetCameraForwardIntersection().has_value());
}

TEST_F(CameraControllerTest, WorldPositionsBecomeCanvasPositionsFromTheCentre)
{
    // With a scale of 2 the canvas of 1000 x 2000 pixels is 500 x 1000 local units, so its edges
    // lie 250 and 500 from the centre.
    const glm::vec2 canvasPixels{1000, 2000};
    ExpectNear(rig.camera->ConvertWorldToScreenLocal(canvasPixels, 2.0f, {0, 0, 0}), {0, 0, 0}, 1e-3f);
    // One unit along the ray through the top right corner gives a world point that must map back
    // to that corner; y is negative towards the top.
    const Platform::SRay edge = rig.camera->GameCamera()->ScreenPointToRay({500, 0});
    const glm::vec3 topRight =
        rig.camera->ConvertWorldToScreenLocal(canvasPixels, 2.0f, edge.Origin + edge.Direction);
    ExpectNear(topRight, {250, -500, 0}, 1e-2f);
}

TEST_F(CameraControllerTest, ThePointerOverUiTestAsksTheInterfaceOncePerFrame)
{
    Platform::CObject& button = rig.world.CreateObject("Button");
    button.SetLayer(CLayer::UI);
    rig.ui.Elements.push_back({{{0, 0}, {100, 100}}, &button});
    rig.source.MovePointer({50, 50});
    rig.Step();
    // Stepping the frame may already have asked the interface, so calls are counted from here.
    const int before = rig.ui.Calls;
    EXPECT_TRUE(rig.camera->IsPointerOverUi());
    EXPECT_TRUE(rig.camera->IsPointerOverUi());
    EXPECT_TRUE(rig.camera->IsPointerOverUi());
    EXPECT_EQ(rig.ui.Calls - before, 1);

    rig.source.MovePointer({200, 200});
    // A new frame ends the stored answer; the next question reaches the interface again and brings
    // the total to 2.
    rig.Step();
    EXPECT_FALSE(rig.camera->IsPointerOverUi());
    EXPECT_EQ(rig.ui.Calls - before, 2);
}

TEST_F(CameraControllerTest, TheCameraTakesTheScreenSizeAndCullingMask)
{
    rig.source.SetScreenSize({800, 400});
    // The camera takes the new screen size over during the frame: 800 / 400 gives an aspect of 2.
    rig.Step();
    EXPECT_FLOAT_EQ(rig.camera->GameCamera()->Aspect(), 2.0f);
    rig.camera->SetCullingMask(CLayerMask::Ui);
    EXPECT_EQ(rig.camera->GameCamera()->CullingMask(), CLayerMask::Ui);
}
// The controller initialises the rig's post-process path, and the camera's frames then go through it.
TEST(CameraControllerPostProcess, TheInitialisedStackTakesTheCamerasFrames)
{
    CInputRig rig;
    Platform::CNullGraphicsDevice device;
    const Platform::CRenderSystem system(rig.world, device);
    Platform::CCamera& camera = *rig.camera->GameCamera();
    auto* postProcess = camera.Object().AddComponent<VelmoEngine::CPostProcessController>();
    auto stack = std::make_shared<VelmoEngine::CPostProcessStack>();
    stack->composer = std::make_shared<VelmoEngine::CPostProcessComposerToBackbuffer>();
    stack->renderInput = std::make_shared<VelmoEngine::CRenderInput>();
    // The stack is complete and assigned before rig.Init, because that call is what initialises
    // the post-process controller and its composer.
    postProcess->defaultPostProcessStack = stack;
    rig.camera->SetPostProcessController(postProcess);
    rig.Init();
    EXPECT_EQ(postProcess->Camera(), &camera);
    EXPECT_EQ(postProcess->PostProcessStack(), stack.get());
    EXPECT_TRUE(stack->composer->IsInitialized());

    rig.Step();
    // Drawing goes into a temporary texture first and is then composed onto the screen. The checks
    // that follow make sure that nothing of this detour is left behind, neither a camera target
    // nor a borrowed texture.
    EXPECT_EQ(device.DrawCallCount(), 1) << "an empty scene: only the composition onto the screen";
    EXPECT_EQ(camera.TargetTexture(), nullptr) << "back on the screen after the frame";
    EXPECT_EQ(device.Temporaries().InUseCount(), 0u) << "the frame's render texture went back";
    EXPECT_EQ(device.RenderTarget(), nullptr);
}
}  // namespace
