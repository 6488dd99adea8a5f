/*
 * Hits a pain HUD from sources around a camera and checks the arrows that point at them and the
 * full flash image. HudDamageApply registers a source or raises the flash, and world steps then
 * place, shrink and fade what it started. The fixture supplies the camera, the arrow factory and
 * the flash image while the HUD object is inactive, then activates it. Arrows live as children of
 * holder, so its child count is the size of the pool and its active children are the arrows on
 * show.
 */
#include "engine/presentation/effects/pain_hud_base.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/object/world.h"
#include "platform/ui/image.h"
#include "tests/common/log_capture.h"

namespace
{
using VelmoEngine::CArrow;
using VelmoEngine::CPainHudBase;

// Stands in for the game's camera lookup. The fixture's camera keeps its default pose, so +z is
// ahead and +x is to the right.
class CTestPainHud : public CPainHudBase
{
public:
    Platform::CTransform* camera = nullptr;

protected:
    Platform::CTransform* GetActiveCamera() override { return camera; }
};

// An arrow: a rectangle with its image on a child.
Platform::CObject* MakeArrow(Platform::CObject* parent)
{
    // The turn is read from this outer object and the scale from the image's own, so the two can
    // be checked apart.
    Platform::CObject& arrow = parent->World().CreateObject("Arrow", parent);
    Platform::CRectTransform::Of(arrow);
    parent->World().CreateObject("Image", &arrow).AddComponent<Platform::CImage>();
    return &arrow;
}

float ArrowRoll(const CArrow& arrow)
{
    // For a turn about z alone, z and w are the sine and cosine of half the angle, so doubling
    // their atan2 gives the roll. A quaternion and its negation are the same turn but read 360
    // degrees apart, such as -270 and 90.
    const glm::quat rotation = arrow.gObject->Transform().LocalRotation();
    return glm::degrees(2.0f * std::atan2(rotation.z, rotation.w));
}

// Angles equal on the circle.
bool SameAngle(float a, float b)
{
    // The remainder is taken to the nearest multiple, so 90 against -270 gives 0, and a difference
    // just under 360 gives a tiny negative number instead of nearly 360.
    return std::abs(std::remainder(a - b, 360.0f)) < 1e-3f;
}

class PainHudTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::CObject& object = world.CreateObject("Hud");
        object.SetActive(false);
        hud = object.AddComponent<CTestPainHud>();
        hud->camera = &world.CreateObject("Camera").Transform();
        hud->arrowHolder = &holder;
        hud->arrowTemplate = MakeArrow;
        hud->painImage = flash;
        object.SetActive(true);
    }
    Platform::CTransform& Source(glm::vec3 position)
    {
        Platform::CObject& source = world.CreateObject("Source");
        source.Transform().SetPosition(position);
        return source.Transform();
    }
    size_t ActiveArrows() const
    {
        size_t active = 0;
        // Arrows no longer in use stay among the children, so only the active flag tells them
        // apart.
        for (const Platform::CObject* arrow : holder.Children())
            active += arrow->ActiveSelf() ? 1 : 0;
        return active;
    }

    // Declared first because holder and flash are created in it by their initializers.
    Platform::CWorld world;
    Platform::CObject& holder = world.CreateObject("Arrows");
    Platform::CImage* flash = world.CreateObject("Flash").AddComponent<Platform::CImage>();
    CTestPainHud* hud = nullptr;
};

TEST_F(PainHudTest, ArrowsPointTowardTheirSources)
{
    const struct
    {
        glm::vec3 Position;
        float Roll;
    } cases[] = {
        {{0.0f, 0.0f, 10.0f}, 0.0f},      // ahead: up the screen
        {{10.0f, 0.0f, 0.0f}, -90.0f},    // to the right
        {{0.0f, 0.0f, -10.0f}, -180.0f},  // behind
        {{-10.0f, 0.0f, 0.0f}, -270.0f},  // to the left
    };
    for (const auto& test : cases)
    {
        Platform::CTransform& source = Source(test.Position);
        hud->HudDamageApply(&source, 1.0f, false);
        // A step of no time still runs a frame, which places the arrow, but ages nothing. All four
        // arrows are therefore still alive at the end.
        world.Step(0.0);
        const CArrow* arrow = hud->ArrowOf(source);
        ASSERT_NE(arrow, nullptr);
        EXPECT_TRUE(SameAngle(ArrowRoll(*arrow), test.Roll)) << ArrowRoll(*arrow) << " for " << test.Roll;
        EXPECT_TRUE(arrow->gObject->ActiveSelf());
    }
    EXPECT_EQ(ActiveArrows(), 4u);
}

TEST_F(PainHudTest, AnArrowShrinksAfterTheHitAndFadesOverItsTime)
{
    Platform::CTransform& source = Source({0.0f, 0.0f, 10.0f});
    hud->HudDamageApply(&source, 1.0f, false);
    world.Step(0.0);
    const CArrow& arrow = *hud->ArrowOf(source);
    EXPECT_EQ(arrow.img->Transform().LocalScale(), glm::vec3(2.0f, 2.0f, 1.0f))
        << "twice the size at the hit";
    EXPECT_FLOAT_EQ(arrow.img->Color().a, 1.0f);
    // Three quarters of a second is half of the arrow's 1.5 s, hence the alpha of 0.5; the image
    // is back to normal size by then.
    world.Step(0.25);
    world.Step(0.25);
    world.Step(0.25);
    EXPECT_EQ(arrow.img->Transform().LocalScale(), glm::vec3(1.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(arrow.img->Color().a, 0.5f);

    // The hit comes at 0.75 s and the check at 1.75 s. A restarted arrow would last until 2.25 s
    // and still be found.
    hud->HudDamageApply(&source, 1.0f, false);  // a second hit does not restart the arrow
    world.Step(0.25);
    world.Step(0.25);
    world.Step(0.25);
    world.Step(0.25);
    EXPECT_EQ(hud->ArrowOf(source), nullptr) << "gone after 1.5 s";
    EXPECT_EQ(ActiveArrows(), 0u);
}

TEST_F(PainHudTest, ASourceThatIsDeactivatedOrDestroyedLosesItsArrowNextFrame)
{
    // Both sources stand at the same point, yet each gets its own arrow: sources are told apart by
    // transform, not by position.
    Platform::CTransform& hidden = Source({0.0f, 0.0f, 10.0f});
    Platform::CTransform& destroyed = Source({0.0f, 0.0f, 10.0f});
    hud->HudDamageApply(&hidden, 1.0f, false);
    hud->HudDamageApply(&destroyed, 1.0f, false);
    world.Step(0.1);
    EXPECT_EQ(hud->InflictorCount(), 2u);

    hidden.Object().SetActive(false);
    world.Destroy(&destroyed.Object());
    world.Step(0.1);  // the destroy applies after this frame's LateTick
    EXPECT_EQ(hud->InflictorCount(), 1u);
    // Only 0.3 s have passed in all, so the arrows go because their sources did, not because their
    // time ran out.
    world.Step(0.1);
    EXPECT_EQ(hud->InflictorCount(), 0u);
    EXPECT_EQ(ActiveArrows(), 0u);
    EXPECT_EQ(holder.Children().size(), 2u) << "arrows are pooled, never destroyed";

    hud->HudDamageApply(&Source({1.0f, 0.0f, 1.0f}), 1.0f, false);
    EXPECT_EQ(holder.Children().size(), 2u) << "a free arrow is reused";
}

TEST_F(PainHudTest, EachHitRaisesTheFlashWhichThenFades)
{
    // A hit without a source can still raise the flash.
    hud->HudDamageApply(nullptr, 2.0f, true);
    EXPECT_FLOAT_EQ(hud->FlashAlpha(), 0.4f);
    world.Step(0.25);  // a tenth of the way to the invisible colour
    // 0.4 less a tenth of itself is 0.36, and the image must carry the same alpha.
    EXPECT_FLOAT_EQ(hud->FlashAlpha(), 0.36f);
    EXPECT_FLOAT_EQ(flash->Color().a, 0.36f);
    EXPECT_FLOAT_EQ(flash->Color().r, 0.82f);

    // If the hit were added to what is left, 0.36 would remain.
    hud->HudDamageApply(nullptr, 0.0f, true);
    EXPECT_FLOAT_EQ(hud->FlashAlpha(), 0.0f) << "a hit of 0 clears the flash";
}

TEST_F(PainHudTest, TheLowHealthPulseFollowsTheClockWhileTheFlashShows)
{
    hud->SetLowHealthPulseLoop(true);
    world.Step(0.25);
    world.Step(0.25);
    // The alpha rises for one second and falls for the next: 0.5 s gives 0.5, and 1.25 s gives 2 -
    // 1.25 = 0.75.
    EXPECT_FLOAT_EQ(hud->targetColor().a, 0.5f);
    world.Step(0.25);
    world.Step(0.25);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(hud->targetColor().a, 0.75f) << "back down after a second";
    EXPECT_FLOAT_EQ(hud->FlashAlpha(), 0.0f) << "no pulse without a flash";
}

TEST_F(PainHudTest, StoppingClearsTheFlashAndEveryArrow)
{
    hud->HudDamageApply(&Source({0.0f, 0.0f, 10.0f}), 1.0f, true);
    hud->HudDamageApply(&Source({10.0f, 0.0f, 0.0f}), 1.0f, true);
    world.Step(0.1);
    // Everything must be gone on return, with no further step to clean up.
    hud->HudDamageStop();
    EXPECT_FLOAT_EQ(hud->FlashAlpha(), 0.0f);
    EXPECT_EQ(hud->InflictorCount(), 0u);
    EXPECT_EQ(ActiveArrows(), 0u);
}

TEST(PainHudSetupTest, AHudWithoutAnArrowTemplateSaysSoAndShowsNoArrows)
{
    // Created before the HUD, so the message is caught whether it is logged at setup or at the
    // hit.
    PexoraTest::CLogCapture log;
    Platform::CWorld world;
    auto* hud = world.CreateObject("Hud").AddComponent<CTestPainHud>();
    hud->HudDamageApply(&world.CreateObject("Source").Transform(), 1.0f, false);
    EXPECT_EQ(hud->InflictorCount(), 0u);
    EXPECT_EQ(log.Count("has no arrow template"), 1u) << "said once, not at every hit";
}
}  // namespace
