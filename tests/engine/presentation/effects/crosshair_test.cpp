/*
 * Checks how a controller picks, hides and animates crosshairs. The fixture builds two of them,
 * with types 1 and 2, each with one piece to the right of the centre. EnableCrosshair chooses by
 * type, SetCrossharActive and the blockers decide whether the chosen one is visible, and the
 * spread, colour and alpha set on the controller reach the parts over the following world steps.
 */
#include "engine/presentation/effects/crosshair_controller_base.h"

#include <gtest/gtest.h>

#include "platform/object/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "tests/common/log_capture.h"

namespace
{
using VelmoEngine::CCrosshairBase;
using VelmoEngine::CCrosshairControllerBase;
using VelmoEngine::CCrosshairPart;

// Gives each crosshair a settable type, the id by which EnableCrosshair finds it.
class CTestCrosshair : public CCrosshairBase
{
public:
    int type = 0;
    int GetCrosshairType() const override { return type; }
};

class CrosshairTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::CObject& root = world.CreateObject("Crosshairs");
        // An active controller reports an empty list as soon as it is added, as the last test
        // shows. Keeping the root inactive leaves time to fill the lists first.
        root.SetActive(false);
        controller = root.AddComponent<CCrosshairControllerBase>();
        for (int type : {1, 2})
        {
            Platform::CObject& object = world.CreateObject("Crosshair", &root);
            auto* crosshair = object.AddComponent<CTestCrosshair>();
            crosshair->type = type;
            Platform::CObject& piece = world.CreateObject("Right", &object);
            piece.Transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
            // Overwritten on each pass, so it ends up pointing at the piece of the second
            // crosshair.
            part = piece.AddComponent<CCrosshairPart>();
            part->graphics = piece.AddComponent<Platform::CImage>();
            part->canvasGroup = piece.AddComponent<Platform::CCanvasGroup>();
            crosshair->parts.push_back(part);
            controller->crosshairs.push_back(crosshair);
        }
        root.SetActive(true);
    }
    bool Shown(int index) const
    {
        // Reads the object's own switch, by index into the list and not by type: index 0 is type
        // 1.
        return controller->crosshairs[static_cast<size_t>(index)]->Object().ActiveSelf();
    }

    Platform::CWorld world;
    CCrosshairControllerBase* controller = nullptr;
    CCrosshairPart* part = nullptr;  // the right piece of crosshair 2
};

TEST_F(CrosshairTest, ShowsOneCrosshairAtATime)
{
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    controller->EnableCrosshair(1);
    EXPECT_TRUE(Shown(0));
    controller->EnableCrosshair(2);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));

    controller->EnableCrosshair(9);
    EXPECT_FALSE(Shown(1)) << "an unknown id only hides the current one";
    // The failed choice does not replace the current crosshair, which is why switching the
    // crosshair on again brings back type 2.
    EXPECT_EQ(controller->CurrentActive(), controller->crosshairs[1]);
    controller->SetCrossharActive(true);
    EXPECT_TRUE(Shown(1));
}

TEST_F(CrosshairTest, BlockersKeepTheCrosshairHiddenUntilTheLastOneLeaves)
{
    controller->EnableCrosshair(1);
    Platform::CObject& menu = world.CreateObject("Menu");
    Platform::CObject& popup = world.CreateObject("Popup");
    // Each object that blocks is remembered by itself, so menu and popup must both be released,
    // each with its own call.
    controller->SetCanActivate(false, &menu);
    controller->SetCanActivate(false, &popup);
    EXPECT_FALSE(Shown(0));
    controller->SetCrossharActive(true);
    EXPECT_FALSE(Shown(0)) << "blocked";

    controller->SetCanActivate(true, &menu);
    EXPECT_FALSE(Shown(0));
    PexoraTest::CLogCapture log;
    controller->LogBlockers();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Popup"}));
    controller->SetCanActivate(true, &popup);
    // Releasing the last blocker shows the crosshair without another SetCrossharActive call.
    EXPECT_TRUE(Shown(0));
}

TEST_F(CrosshairTest, ADestroyedBlockerBlocksNoLonger)
{
    controller->EnableCrosshair(1);
    Platform::CObject& menu = world.CreateObject("Menu");
    controller->SetCanActivate(false, &menu);
    world.Destroy(&menu);
    world.Step(0.1);
    // The blocker never released itself. The request to show must therefore disregard an entry
    // whose object is gone.
    controller->SetCrossharActive(true);
    EXPECT_TRUE(Shown(0));
}

TEST_F(CrosshairTest, TheSpreadIsScaledAndKeptBetweenZeroAndTheMaximumRecoil)
{
    controller->sizeModificator = 2.0f;
    const struct
    {
        float Spread;
        // The spread is doubled first and then held between 0 and 25: 12.5 gives exactly 25, 40
        // gives 80 and is cut to 25, and -3 gives -6 and is raised to 0.
        float Size;
    } cases[] = {{-3.0f, 0.0f}, {0.0f, 0.0f}, {5.0f, 10.0f}, {12.5f, 25.0f}, {40.0f, 25.0f}};
    for (const auto& test : cases)
    {
        controller->SetSpread(test.Spread);
        EXPECT_FLOAT_EQ(controller->TargetSize(), test.Size) << test.Spread;
    }
}

TEST_F(CrosshairTest, PartsMoveOutWithTheSpreadAndTakeTheColourAndAlpha)
{
    controller->EnableCrosshair(2);
    controller->crosshairs[1]->SetMinSpread(0.1f);  // 5 out at rest
    controller->SetSpread(2.0f);
    controller->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    controller->EnableSpecialGraphics(true);

    world.Step(0.1);  // 70 % of the way to the size, half way to the colour, 30 % to the alpha
    EXPECT_FLOAT_EQ(controller->CurrentSize(), 1.4f);
    // Three distances add up along the piece's direction: its own 10, the minimum spread's 5 and 5
    // for each unit of size. At size 1.4 that is 10 + 5 + 7 = 22, and at size 2 it is 25.
    EXPECT_NEAR(part->Transform().LocalPosition().x, 10.0f + 5.0f + 1.4f * 5.0f, 1e-4f);
    EXPECT_NEAR(part->graphics->Color().r, 0.5f, 1e-5f);
    EXPECT_NEAR(part->canvasGroup->Alpha(), 0.3f, 1e-5f);

    // Frames of 0.25 s are long enough for size and colour to land exactly on their targets, so
    // these are compared without slack, while the alpha may still be up to 0.01 short.
    world.Step(0.25);
    world.Step(0.25);
    world.Step(0.25);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(controller->CurrentSize(), 2.0f);
    EXPECT_NEAR(part->Transform().LocalPosition().x, 10.0f + 5.0f + 2.0f * 5.0f, 1e-4f);
    EXPECT_EQ(part->graphics->Color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(part->canvasGroup->Alpha(), 1.0f, 0.01f) << "the alpha eases more slowly";
}

TEST(CrosshairSetupTest, AControllerWithoutCrosshairsSaysSo)
{
    // The capture starts before the controller is made because the message is written during
    // AddComponent.
    PexoraTest::CLogCapture log;
    Platform::CWorld world;
    auto* controller = world.CreateObject("Crosshairs").AddComponent<CCrosshairControllerBase>();
    EXPECT_TRUE(log.Contains("Je nunté vyplnit alespon jeden crosshair - CCrosshairDefault"));
    // With an empty list, both calls must pass without effect and leave no current crosshair.
    controller->SetCrossharActive(true);
    controller->EnableCrosshair(1);
    EXPECT_EQ(controller->CurrentActive(), nullptr);
}
}  // namespace
