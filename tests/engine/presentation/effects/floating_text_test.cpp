/*
 * Checks floating texts from the request to the return into the pool. AddText takes a free part of
 * the given id, or makes one from the template, and places it at the screen position of a world
 * point; world steps then move and fade it until its time is up and the controller takes it back.
 * The fixture must set the camera and the template before Init, which readies the first part. Pool
 * reuse, allocations and the flight formula have tests of their own.
 */
#include "engine/presentation/effects/floating_text_controller_base.h"

#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/ui/text.h"
#include "tests/common/allocation_counter.h"
#include "tests/common/log_capture.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using VelmoEngine::CFloatingTextControllerBase;
using VelmoEngine::CFloatingTextPartBase;

// Neither the template list nor AddText names a class; the id a part reports is what links the
// two.
constexpr int kPartId = 7;

class CDamagePart : public CFloatingTextPartBase
{
public:
    int Id() const override { return kPartId; }
};

// A straight rise at 2 per second that slows by 10 per second squared, living 0.5 s and fading
// out linearly.
CFloatingTextPartBase* MakePart(Platform::CObject* parent)
{
    Platform::CObject& object = parent->World().CreateObject("Part", parent);
    auto* part = object.AddComponent<CDamagePart>();
    part->text = object.AddComponent<Platform::CText>();
    // Runs over the share of life that has passed, not over seconds: from 1 at the start to 0 at
    // the end.
    part->alphaAnimCurve = Platform::CCurve::Line(0.0f, 1.0f, 1.0f, 0.0f);
    // Each pair below holds the same value twice, so a flight is the same in each run and can be
    // compared with fixed numbers.
    part->animSetup.angle = {0.0f, 0.0f};
    part->animSetup.initialVelocityMod = {2.0f, 2.0f};
    part->animSetup.acceleration = {-10.0f, -10.0f};
    part->animSetup.animLenght = {0.5f, 0.5f};
    return part;
}

class FloatingTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        camera->SetScreenSize({540, 960});
        controller->cam = camera;
        // The template is given as a function with the parent for its parts, so parts are created
        // below the canvas, where ShownParts looks.
        controller->partTemplates.push_back({MakePart, &canvas.Object()});
        harness.world.Step(0.125);  // the canvas takes the screen's size
        controller->Init();
    }

    // The running parts of the id, found below the canvas.
    std::vector<CDamagePart*> ShownParts() const
    {
        std::vector<CDamagePart*> parts;
        // Hidden parts are not found by this search, so the template and the free parts in the
        // pool do not appear in the result.
        canvas.Object().GetComponentsInChildren(parts);
        return parts;
    }

    PexoraTest::CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    Platform::CCamera* camera = harness.world.CreateObject("Camera").AddComponent<Platform::CCamera>();
    // Made below the canvas, which is the one the controller must then report through Canvas().
    CFloatingTextControllerBase* controller =
        harness.world.CreateObject("Texts", &canvas.Object()).AddComponent<CFloatingTextControllerBase>();
};

TEST_F(FloatingTextTest, ReadiesOneHiddenPartPerIdBehindItsTemplate)
{
    EXPECT_EQ(controller->FreeCount(kPartId), 1u);
    EXPECT_EQ(controller->RunningCount(kPartId), 0u);
    EXPECT_TRUE(ShownParts().empty()) << "the template and the ready part are hidden";
    EXPECT_EQ(controller->Canvas(), &canvas);
}

TEST_F(FloatingTextTest, ATextRisesAndFadesFromItsScreenPointThenReturnsToThePool)
{
    controller->AddText(kPartId, "12", {0.0f, 0.0f, 10.0f});
    // Checked before the first element is taken, since an empty list would make the next line
    // invalid.
    ASSERT_EQ(ShownParts().size(), 1u);
    CDamagePart& part = *ShownParts()[0];
    EXPECT_EQ(part.text->Text(), "12");

    // Steps of 1/8 and 1/4 s are exact in binary, so the total meets the lifetime of 0.5 s without
    // rounding.
    harness.world.Step(0.125);
    // Above the screen centre by 2 * 0.125 - 10 * 0.125^2 / 2, at 100 canvas units per flight unit.
    EXPECT_NEAR(part.Transform().LocalPosition().x, 0.0f, 1e-3f);
    // 0.25 - 0.078125 = 0.171875 flight units, times 100. At 0.25 s it is 0.5 - 0.3125 = 0.1875,
    // so 18.75.
    EXPECT_NEAR(part.Transform().LocalPosition().y, 17.1875f, 1e-3f);
    // 0.125 s is a quarter of the 0.5 s life, so the alpha has dropped by a quarter.
    EXPECT_NEAR(part.text->Color().a, 0.75f, 1e-5f);
    harness.world.Step(0.125);
    EXPECT_NEAR(part.Transform().LocalPosition().y, 18.75f, 1e-3f) << "slowing down at the top";
    EXPECT_NEAR(part.text->Color().a, 0.5f, 1e-5f);

    harness.world.Step(0.25);
    // The part can still be read here because returning it only hides it and keeps it for reuse.
    EXPECT_FALSE(part.Object().ActiveSelf()) << "returned in the first frame at 0.5 s";
    EXPECT_EQ(controller->RunningCount(kPartId), 0u);
    EXPECT_EQ(controller->FreeCount(kPartId), 1u);
}

TEST_F(FloatingTextTest, ATextBehindTheCameraWaitsOffScreenAndLivesOn)
{
    controller->AddText(kPartId, "5", {0.0f, 0.0f, -10.0f});
    CDamagePart& part = *ShownParts()[0];
    harness.world.Step(0.1);
    // A point behind the camera has no usable screen position, so the part is moved far below the
    // canvas. It keeps running, and its lifetime still ends it.
    EXPECT_LT(part.Transform().LocalPosition().y, -100000.0f);
    EXPECT_EQ(controller->RunningCount(kPartId), 1u);
    EXPECT_TRUE(part.IsRunning());
}

TEST_F(FloatingTextTest, PartsAreClonedOnDemandReusedFirstFreeFirstAndDiscardedTogether)
{
    controller->AddText(kPartId, "1", {0.0f, 0.0f, 10.0f});
    // Init readied a single part, so this text and the next each need a new one.
    controller->AddText(kPartId, "2", {0.0f, 0.0f, 10.0f});
    controller->AddText(kPartId, "3", {0.0f, 0.0f, 10.0f});
    EXPECT_EQ(controller->RunningCount(kPartId), 3u);
    EXPECT_EQ(ShownParts().size(), 3u);

    controller->DiscardAll();
    EXPECT_EQ(controller->RunningCount(kPartId), 0u);
    // All three go back, including the two made on demand, so the pool keeps its largest size.
    EXPECT_EQ(controller->FreeCount(kPartId), 3u);
    EXPECT_TRUE(ShownParts().empty());

    CFloatingTextPartBase* reused = controller->GetPart(kPartId);
    EXPECT_FALSE(reused->Object().ActiveSelf()) << "taken, not yet shown";
    controller->ReturnPart(reused);
    // Returned parts go to the back of the queue, so the next one taken is another. The free count
    // goes 3, 2, 3 and then 2 again.
    EXPECT_NE(controller->GetPart(kPartId), reused) << "the first free part goes first";
    EXPECT_EQ(controller->FreeCount(kPartId), 2u) << "no part was made for it";
}

TEST_F(FloatingTextTest, FlyingAndReturningTextsAllocatesNothingOnceWarm)
{
    for (int i = 0; i < 3; ++i)
        controller->AddText(kPartId, "7", {0.0f, 0.0f, 10.0f});
    // Three frames make 0.75 s, longer than the 0.5 s life, so the pool has grown to three parts
    // and the texts have run once before counting starts.
    for (int frame = 0; frame < 3; ++frame)
        harness.world.Step(0.25);  // all three back in the pool
    ASSERT_EQ(controller->FreeCount(kPartId), 3u);

    // Counts from its construction, so it has to come after the warm-up.
    const PexoraTest::CAllocationCounter allocations;
    for (int i = 0; i < 3; ++i)
        controller->AddText(kPartId, "7", {0.0f, 0.0f, 10.0f});
    // Ten frames of 0.125 s cover the whole flight and the return, so both are part of the count.
    for (int frame = 0; frame < 10; ++frame)
        harness.world.Step(0.125);
    EXPECT_EQ(controller->FreeCount(kPartId), 3u);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(FloatingTextTest, AnIdWithoutATemplateShowsNothing)
{
    PexoraTest::CLogCapture log;
    controller->AddText(99, "lost", {0.0f, 0.0f, 10.0f});
    EXPECT_TRUE(log.Contains("no template for part id 99"));
    EXPECT_TRUE(ShownParts().empty());
}

TEST(FloatingTextParabolaTest, FollowsVelocityAndAcceleration)
{
    const VelmoEngine::SAnimData data{{1.0f, 2.0f, 3.0f}, -4.0f, 1.0f, 0.0f};
    // Only y is accelerated: 2 * 0.5 - 4 * 0.5^2 / 2 = 0.5. The others are velocity times time, 1
    // * 0.5 and 3 * 0.5.
    EXPECT_EQ(CFloatingTextPartBase::GetPosOnParabola(0.5f, data), glm::vec3(0.5f, 0.5f, 1.5f));
    EXPECT_EQ(CFloatingTextPartBase::GetPosOnParabola(0.0f, data), glm::vec3(0.0f));
}
}  // namespace
