/*
 * Checks where row, column and grid groups put their children, in canvas coordinates with the
 * origin at the centre and y pointing up. MakeGroup builds a centred panel with children and the
 * group on it; a test then sets the group up, runs a frame and compares rectangles. Because the
 * panel is centred, its edges lie at plus and minus half its size, and the expected numbers are
 * counted from there. Changing a setting between frames must lay the same children out again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/grid_layout_group.h"
#include "platform/ui/linear_layout_group.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using PexoraTest::CUiHarness;
using Platform::CRectTransform;
using Platform::EAlignment;
using Platform::SRect;

// Compares within a small tolerance, since centring and sharing involve division, and names the
// object on failure.
void ExpectRect(const CRectTransform& rect, const SRect& expected)
{
    const SRect actual = rect.CanvasRect();
    EXPECT_NEAR(actual.Min.x, expected.Min.x, 1e-3f) << rect.Object().Name();
    EXPECT_NEAR(actual.Min.y, expected.Min.y, 1e-3f) << rect.Object().Name();
    EXPECT_NEAR(actual.Max.x, expected.Max.x, 1e-3f) << rect.Object().Name();
    EXPECT_NEAR(actual.Max.y, expected.Max.y, 1e-3f) << rect.Object().Name();
}

// Holds one panel per test. The child list is filled by MakeGroup and never cleared, so indices
// match the given sizes only for the first call in a test.
class LayoutGroupTest : public ::testing::Test
{
protected:
    // A panel at the canvas centre with children of the given sizes.
    template <typename TGroup>
    TGroup& MakeGroup(glm::vec2 size, const std::vector<glm::vec2>& childSizes)
    {
        CRectTransform& panel = harness.MakeRect("Panel", canvas.Object(), size);
        // The names array has eight entries, so at most eight sizes may be passed.
        for (size_t i = 0; i < childSizes.size(); ++i)
            children.push_back(&harness.MakeRect(names[i], panel.Object(), childSizes[i]));
        return *panel.Object().AddComponent<TGroup>();
    }

    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    std::vector<CRectTransform*> children;
    const char* names[8] = {"A", "B", "C", "D", "E", "F", "G", "H"};
};

TEST_F(LayoutGroupTest, RowPlacesActiveChildrenWithPaddingSpacingAndAlignment)
{
    auto& row = MakeGroup<Platform::CHorizontalLayoutGroup>(
        {600.0f, 200.0f}, {{100.0f, 50.0f}, {150.0f, 80.0f}, {100.0f, 100.0f}, {120.0f, 40.0f}});
    row.SetPadding({.Left = 10.0f, .Right = 10.0f, .Top = 20.0f, .Bottom = 20.0f});
    row.SetSpacing(10.0f);
    row.SetChildAlignment(EAlignment::MiddleLeft);
    // The third child is hidden, so the fourth should follow the second after a single gap.
    children[2]->Object().SetActive(false);
    harness.Frame();
    // The panel starts at -300 and the padding moves that to -290. The second child starts at -190
    // + 10 = -180 and the fourth at -30 + 10 = -20.
    ExpectRect(*children[0], {{-290.0f, -25.0f}, {-190.0f, 25.0f}});
    ExpectRect(*children[1], {{-180.0f, -40.0f}, {-30.0f, 40.0f}});
    ExpectRect(*children[3], {{-20.0f, -20.0f}, {100.0f, 20.0f}});

    row.SetChildAlignment(EAlignment::MiddleCenter);
    harness.Frame();
    // The visible children and two gaps take 100 + 150 + 120 + 20 = 390, so the centred line
    // starts at -195.
    ExpectRect(*children[0], {{-195.0f, -25.0f}, {-95.0f, 25.0f}});

    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    harness.Frame();
    // Padding leaves 580 and two gaps leave 560 for three equal shares, whatever widths the
    // children had before. The height becomes 200 - 40 = 160.
    const float share = (580.0f - 20.0f) / 3.0f;
    ExpectRect(*children[1], {{-290.0f + share + 10.0f, -80.0f}, {-290.0f + 2.0f * share + 10.0f, 80.0f}});
}

TEST_F(LayoutGroupTest, ColumnRunsTopDownAndCanFillTheWidth)
{
    auto& column =
        MakeGroup<Platform::CVerticalLayoutGroup>({300.0f, 600.0f}, {{100.0f, 100.0f}, {80.0f, 50.0f}});
    column.SetSpacing(5.0f);
    column.SetChildAlignment(EAlignment::UpperCenter);
    column.SetChildControlWidth(true);
    harness.Frame();
    ExpectRect(*children[0], {{-150.0f, 200.0f}, {150.0f, 300.0f}});
    // The first child ends at 200, the gap brings that to 195, and 50 of height ends at 145.
    ExpectRect(*children[1], {{-150.0f, 145.0f}, {150.0f, 195.0f}});
}

TEST_F(LayoutGroupTest, AnIgnoredChildKeepsItsPlaceAndTakesNoRoom)
{
    auto& column = MakeGroup<Platform::CVerticalLayoutGroup>(
        {300.0f, 600.0f}, {{100.0f, 100.0f}, {100.0f, 50.0f}, {100.0f, 80.0f}});
    column.SetSpacing(10.0f);
    harness.Frame();
    // Recorded while the child still takes part, so the later check shows that ignoring it does
    // not move it.
    const SRect ignoredPlace = children[1]->CanvasRect();
    children[1]->Object().AddComponent<Platform::CLayoutElement>()->SetIgnoreLayout(true);
    harness.Frame();
    ExpectRect(*children[1], ignoredPlace);
    // Moves up into the freed room: 200 less the gap is 190, less its height of 80 is 110. It now
    // overlaps the ignored child.
    ExpectRect(*children[2], {{-150.0f, 110.0f}, {-50.0f, 190.0f}});
    EXPECT_FLOAT_EQ(column.Sizes(1).Preferred, 100.0f + 10.0f + 80.0f);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheUpperLeft)
{
    auto& grid =
        MakeGroup<Platform::CGridLayoutGroup>({500.0f, 500.0f}, std::vector<glm::vec2>(6, {10.0f, 10.0f}));
    grid.SetCellSize({100.0f, 100.0f});
    grid.SetSpacing({10.0f, 10.0f});
    harness.Frame();
    // As many columns as fit: four.
    ExpectRect(*children[0], {{-250.0f, 150.0f}, {-150.0f, 250.0f}});
    // Four columns need 430 of the 500 and five would need 540. The fourth starts at -250 + 3 *
    // 110 = 80, and the fifth cell wraps to a row 110 lower.
    ExpectRect(*children[3], {{80.0f, 150.0f}, {180.0f, 250.0f}});
    ExpectRect(*children[4], {{-250.0f, 40.0f}, {-150.0f, 140.0f}});

    grid.SetConstraint(Platform::EGridConstraint::FixedColumnCount, 2);
    grid.SetChildAlignment(EAlignment::MiddleCenter);
    harness.Frame();
    // Six cells in two columns make three rows, a block of 210 x 320, so centring puts its upper
    // left corner at (-105, 160).
    ExpectRect(*children[0], {{-105.0f, 60.0f}, {-5.0f, 160.0f}});
    ExpectRect(*children[5], {{5.0f, -160.0f}, {105.0f, -60.0f}});
}

TEST_F(LayoutGroupTest, RebuildPlacesChildrenAddedMidFrame)
{
    auto& row = MakeGroup<Platform::CHorizontalLayoutGroup>({600.0f, 100.0f}, {{100.0f, 100.0f}});
    harness.Frame();
    CRectTransform& added = harness.MakeRect("Added", row.Object(), {100.0f, 100.0f});
    // No frame runs after the child is added, so its place can come only from this call.
    row.Rebuild();
    ExpectRect(added, {{-200.0f, -50.0f}, {-100.0f, 50.0f}});
}
}  // namespace
