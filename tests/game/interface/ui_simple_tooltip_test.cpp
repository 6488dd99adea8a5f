/*
 * Follows a tooltip through its life: shown, faded in, held, faded out and its canvas switched
 * off. The fixture builds the nodes, wires them to the component and calls Init last; the tests
 * then call Show, step the world and read alpha, text and canvas state. A zero-length step follows
 * Show so that its tweens start counting with the next step, which makes the times given to RunTo
 * count from Show.
 */
#include <gtest/gtest.h>

#include "game/interface/ui_simple_tooltip.h"
#include "platform/object/world.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace PexoraTest
{
namespace
{
// The tooltip's nodes as its layout makes them: a canvas, the moving box and its label.
class UiSimpleTooltipTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Platform::CObject& root = world.CreateObject("Tooltip");
        canvas = root.AddComponent<Platform::CCanvas>();
        Platform::CObject& holder = world.CreateObject("Holder", &root);
        group = holder.AddComponent<Platform::CCanvasGroup>();
        Platform::CObject& text = world.CreateObject("Text", &holder);
        label = text.AddComponent<Platform::CText>();
        tooltip = root.AddComponent<Pexora::CUiSimpleTooltip>();
        tooltip->holder = &Platform::CRectTransform::Of(holder);
        tooltip->holderCanvasGroup = group;
        tooltip->tooltipText.SetTextElement(label);
        tooltip->Init();
    }
    // Runs to a moment after Show, in tenth-of-a-second frames of real time.
    void RunTo(double seconds)
    {
        // The target is a moment, not a duration: RunTo(0.2) and then RunTo(0.5) steps three more
        // frames. The 0.05 is half a frame and absorbs rounding in elapsed.
        while (elapsed + 0.05 < seconds)
        {
            world.Step(0.1);
            elapsed += 0.1;
        }
    }

    Platform::CWorld world;
    Platform::CCanvas* canvas = nullptr;
    Platform::CCanvasGroup* group = nullptr;
    Platform::CText* label = nullptr;
    Pexora::CUiSimpleTooltip* tooltip = nullptr;
    double elapsed = 0.0;
};

TEST_F(UiSimpleTooltipTest, FadesInStaysAndLeavesInRealTimeWhateverTheTimeScale)
{
    EXPECT_FALSE(canvas->Enabled());
    // With the game's clock stopped, tweens on scaled time would never move and alpha would stay
    // at 0.
    world.Clock().SetTimeScale(0.0);
    tooltip->Show("No room");
    world.Step(0.0);  // tweens made in a frame start counting in the next one
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_EQ(label->Text(), "No room");
    RunTo(0.2);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    RunTo(0.5);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    RunTo(2.3);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(canvas->Enabled());
    RunTo(2.9);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_NEAR(tooltip->holder->Transform().LocalPosition().y, Pexora::CUiSimpleTooltip::kRiseHeight, 1e-3f);
}

TEST_F(UiSimpleTooltipTest, ANewShowRestartsWithTheNewText)
{
    tooltip->Show("First");
    world.Step(0.0);
    // Lies between 2.3, where the tooltip is still fully shown, and 2.9, where it is gone, so the
    // first sequence is unfinished.
    RunTo(2.6);
    tooltip->Show("Second");
    EXPECT_EQ(label->Text(), "Second");
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    // RunTo counts from the latest Show, so a restart has to reset this by hand.
    elapsed = 0.0;
    world.Step(0.0);
    RunTo(1.0);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // Left running, the first sequence would have ended by its 2.9 s, about 0.3 s into the second,
    // and switched the canvas off.
    EXPECT_TRUE(canvas->Enabled());
}

TEST_F(UiSimpleTooltipTest, ReturningToTheGameEndsTheFadesAtOnce)
{
    tooltip->Show("Gone soon");
    world.Step(0.0);
    RunTo(0.2);
    world.SendAppFocus(true);  // fade-in ends; the stay and fade-out follow from there
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // No step separates the two calls, so ending the fade-in must already have set up the fade-out
    // for this one to end.
    world.SendAppFocus(true);  // now the fade-out ends too
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(canvas->Enabled());
}
}  // namespace
}  // namespace PexoraTest
