/*
 * Checks how one component limits the width of a row and how another sizes a background around its
 * label. Both do their work during a frame, so the tests change something, call harness.Frame()
 * and then read the rectangle. The background tests share a fixture that ties label, background
 * and padding together and computes the expected size from the label's current text.
 */
#include "engine/presentation/ui_horizontal_layout_fitter.h"

#include <gtest/gtest.h>

#include "engine/presentation/ui_resizable_text_bg.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using PexoraTest::CUiHarness;

TEST(UiHorizontalLayoutFitterTest, IsNoWiderThanTheRootCanvasNorItsPreferredWidth)
{
    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    const float canvasWidth = canvas.Size().x;
    for (const float preferred : {VelmoEngine::CUiHorizontalLayoutFitter::kDefaultPreferredWidth, 600.0f})
    {
        Platform::CRectTransform& rect = harness.MakeRect("Row", canvas.Object(), {100.0f, 70.0f});
        rect.Object().AddComponent<VelmoEngine::CUiHorizontalLayoutFitter>()->SetPreferredWidth(preferred);
        harness.Frame();
        // The width is the smaller of canvas and preferred width, while the height of 70 must come
        // through unchanged.
        EXPECT_EQ(rect.Size(), glm::vec2(std::min(canvasWidth, preferred), 70.0f)) << preferred;
    }
}

class UiResizableTextBgTest : public ::testing::Test
{
protected:
    UiResizableTextBgTest()
    {
        Platform::CRectTransform& bgRect = harness.MakeRect("Background", canvas.Object(), {10.0f, 10.0f});
        label = &harness.MakeElement<Platform::CText>("Label", bgRect.Object(), {400.0f, 100.0f});
        label->SetText("Hello");
        bg = bgRect.Object().AddComponent<VelmoEngine::CUiResizableTextBg>();
        bg->SetTargetText(label);
        bg->SetPadding({20.0f, 10.0f});
        rect = &bgRect;
    }

    // Reads the preferred size afresh, so a call made after SetText gives the size for the new
    // text, not the one last applied.
    glm::vec2 Fitted() const { return label->PreferredSize() + glm::vec2(20.0f, 10.0f); }

    // Must stay ahead of canvas, whose initializer already uses the harness; the constructor body
    // then uses both.
    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    Platform::CText* label = nullptr;
    VelmoEngine::CUiResizableTextBg* bg = nullptr;
    Platform::CRectTransform* rect = nullptr;
};

TEST_F(UiResizableTextBgTest, ManyAsksInOneFrameResizeOnceInTheNext)
{
    bg->InitMenuPart();
    for (int i = 0; i < 5; ++i)
        bg->Resize();
    EXPECT_EQ(rect->Size(), glm::vec2(10.0f)) << "nothing happens at the ask";
    harness.Frame();
    EXPECT_EQ(rect->Size(), Fitted());
    EXPECT_FALSE(bg->Enabled()) << "it rests until asked again";

    // Smaller than the padding alone, so a stray resize could not go unnoticed.
    rect->SetSize({1.0f, 1.0f});
    harness.Frame();
    EXPECT_EQ(rect->Size(), glm::vec2(1.0f)) << "no ask, no resize";
}

TEST_F(UiResizableTextBgTest, FollowsItsLabelWhileTheMenuIsOpen)
{
    bg->InitMenuPart();
    bg->OnMenuOpenStart();
    harness.Frame();

    label->SetText("A much longer greeting");
    harness.Frame();
    EXPECT_EQ(rect->Size(), Fitted());

    bg->OnMenuCloseEnd();
    label->SetText("Hi");
    harness.Frame();
    EXPECT_NE(rect->Size(), Fitted()) << "a closed menu's background no longer follows";
}

TEST_F(UiResizableTextBgTest, KeepsWithinItsBounds)
{
    bg->SetMinSize(true, {500.0f, 0.0f});
    bg->SetMaxSize(true, {1000.0f, 5.0f});
    bg->InitMenuPart();
    harness.Frame();
    // The bounds apply to the text before the padding is added: the width is raised to 500 and
    // becomes 520, the height is cut to 5 and becomes 15.
    EXPECT_EQ(rect->Size(), glm::vec2(520.0f, 15.0f));
}
}  // namespace
