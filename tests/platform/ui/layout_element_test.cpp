/*
 * Checks how layout groups divide their room between children and how a content size fitter turns
 * preferred sizes into real ones. A child's sizes come from its layout element, from a nested
 * group or from its text, and are read by the group or fitter on the same or the parent object.
 * Each test builds its objects, runs a frame so that the layout is applied, and then reads the
 * resulting rectangles. Axis 0 is the width and axis 1 the height.
 */
#include <gtest/gtest.h>

#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using PexoraTest::CUiHarness;
using Platform::CLayoutElement;
using Platform::CRectTransform;
using Platform::EFitMode;

// Gives each test a fresh canvas with a 400 x 100 row on it. The row starts with default settings,
// so a test that expects it to size its children must switch that on itself.
class LayoutElementTest : public ::testing::Test
{
protected:
    // Adds a 10 x 10 rectangle to the row with its wishes for the width. The starting width
    // matches none of the widths expected later, so a row that left its children alone would fail
    // the checks.
    CRectTransform& Child(const char* name, float min, float preferred, float flexible)
    {
        CRectTransform& child = harness.MakeRect(name, row.Object(), {10.0f, 10.0f});
        auto* element = child.Object().AddComponent<CLayoutElement>();
        element->SetMinSize(0, min);
        element->SetPreferredSize(0, preferred);
        element->SetFlexibleSize(0, flexible);
        return child;
    }

    // The order of these members matters: the canvas is made by the harness and the row is made on
    // the canvas, and members are initialized in the order they are declared.
    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    Platform::CHorizontalLayoutGroup& row = *harness.MakeRect("Row", canvas.Object(), {400.0f, 100.0f})
                                                 .Object()
                                                 .AddComponent<Platform::CHorizontalLayoutGroup>();
};

TEST_F(LayoutElementTest, RowGivesPreferredSizesThenTheRestByFlexibleWeight)
{
    row.SetChildControlWidth(true);
    row.SetSpacing(10.0f);
    CRectTransform& a = Child("A", 50.0f, 100.0f, 1.0f);
    CRectTransform& b = Child("B", 50.0f, 100.0f, 3.0f);
    // Without a flexible weight C takes no share of the spare room and stays at its preferred 40.
    CRectTransform& c = Child("C", 20.0f, 40.0f, CLayoutElement::kUnset);
    struct SCase
    {
        float Width;
        float A, B, C;
    };
    // 380 of room: 240 preferred, 140 more by 1 to 3. 200: between minimum and preferred, at half
    // way. 100: everyone at the minimum.
    for (const SCase& s : {SCase{400.0f, 135.0f, 205.0f, 40.0f}, SCase{200.0f, 75.0f, 75.0f, 30.0f},
                           SCase{100.0f, 50.0f, 50.0f, 20.0f}})
    {
        // The same row is resized for each case, so the widths of one pass must not leak into the
        // next. At 200 the room is 180, halfway between the minimum sum of 120 and the preferred
        // 240.
        row.RectTransform()->SetSizeDelta({s.Width, 100.0f});
        harness.Frame();
        EXPECT_NEAR(a.Size().x, s.A, 1e-3f) << s.Width;
        EXPECT_NEAR(b.Size().x, s.B, 1e-3f) << s.Width;
        EXPECT_NEAR(c.Size().x, s.C, 1e-3f) << s.Width;
    }
}

TEST_F(LayoutElementTest, FitterSizesAListToItsRowsAndALabelToItsText)
{
    auto& column = *harness.MakeRect("Content", canvas.Object(), {300.0f, 10.0f})
                        .Object()
                        .AddComponent<Platform::CVerticalLayoutGroup>();
    column.SetPadding({.Top = 5.0f, .Bottom = 15.0f});
    column.SetSpacing(10.0f);
    for (const char* name : {"R1", "R2", "R3"})
        harness.MakeRect(name, column.Object(), {300.0f, 80.0f});
    auto* fitter = column.Object().AddComponent<Platform::CContentSizeFitter>();
    fitter->SetVerticalFit(EFitMode::PreferredSize);
    harness.Frame();
    // Top padding, three rows, two gaps and bottom padding make 280.
    EXPECT_NEAR(column.RectTransform()->Size().y, 5.0f + 3 * 80.0f + 2 * 10.0f + 15.0f, 1e-3f);
    EXPECT_NEAR(column.RectTransform()->Size().x, 300.0f, 1e-3f) << "an unconstrained axis keeps its size";

    column.Object().Children()[2]->SetActive(false);
    harness.Frame();
    // A hidden row gives up its height and one gap too: 5 + 160 + 10 + 15 = 190.
    EXPECT_NEAR(column.RectTransform()->Size().y, 5.0f + 2 * 80.0f + 10.0f + 15.0f, 1e-3f);

    auto& label = harness.MakeElement<Platform::CText>("Label", canvas.Object(), {10.0f, 10.0f});
    label.SetText("Level 12");
    auto* labelFitter = label.Object().AddComponent<Platform::CContentSizeFitter>();
    labelFitter->SetHorizontalFit(EFitMode::PreferredSize);
    labelFitter->SetVerticalFit(EFitMode::PreferredSize);
    harness.Frame();
    // Shows that the text wants more than the starting width, so the next check cannot pass on a
    // label that was never resized.
    EXPECT_GT(label.PreferredSize().x, 10.0f);
    EXPECT_NEAR(label.RectTransform()->Size().x, label.PreferredSize().x, 1e-3f);
    EXPECT_NEAR(label.RectTransform()->Size().y, label.PreferredSize().y, 1e-3f);
}

TEST_F(LayoutElementTest, NestedGroupReportsItsChildrenToTheRowAndAGridItsCells)
{
    row.SetChildControlWidth(true);
    auto& inner = *harness.MakeRect("Inner", row.Object(), {10.0f, 10.0f})
                       .Object()
                       .AddComponent<Platform::CHorizontalLayoutGroup>();
    inner.SetSpacing(5.0f);
    harness.MakeRect("X", inner.Object(), {30.0f, 20.0f});
    harness.MakeRect("Y", inner.Object(), {45.0f, 20.0f});
    // Both widths and the gap, 30 + 5 + 45. The sum is available before a frame has run.
    EXPECT_FLOAT_EQ(CLayoutElement::SizesOf(*inner.RectTransform(), 0).Preferred, 80.0f);
    // Takes the spare room of the row, so the inner group should end at exactly its preferred 80
    // instead of growing.
    Child("Flex", 0.0f, 0.0f, 1.0f);
    harness.Frame();
    EXPECT_NEAR(inner.RectTransform()->Size().x, 80.0f, 1e-3f);

    auto& grid = *harness.MakeRect("Grid", canvas.Object(), {10.0f, 10.0f})
                      .Object()
                      .AddComponent<Platform::CGridLayoutGroup>();
    grid.SetCellSize({50.0f, 40.0f});
    grid.SetSpacing({10.0f, 5.0f});
    grid.SetConstraint(Platform::EGridConstraint::FixedColumnCount, 2);
    for (const char* name : {"G1", "G2", "G3"})
        harness.MakeRect(name, grid.Object(), {1.0f, 1.0f});
    auto* fitter = grid.Object().AddComponent<Platform::CContentSizeFitter>();
    fitter->SetHorizontalFit(EFitMode::PreferredSize);
    fitter->SetVerticalFit(EFitMode::PreferredSize);
    harness.Frame();
    // Two columns of 50 with a gap of 10. The cells' own 1 x 1 size does not count.
    EXPECT_NEAR(grid.RectTransform()->Size().x, 110.0f, 1e-3f);
    // Three cells in two columns need two rows: 2 * 40 + 5.
    EXPECT_NEAR(grid.RectTransform()->Size().y, 85.0f, 1e-3f);
}
}  // namespace
