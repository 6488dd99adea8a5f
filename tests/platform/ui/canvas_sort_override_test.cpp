/*
 * Checks how a canvas nested in another one is ordered, hit and hidden, with and without its own
 * sorting. DrawOrder rebuilds the test's own tree and lists names from back to front, while HitsAt
 * asks the harness's interface and lists them from front to back. A change therefore needs a
 * harness frame before HitsAt but not before DrawOrder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tree.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using PexoraTest::CUiHarness;
using Platform::CImage;
using Names = std::vector<std::string>;

// A low canvas whose panel holds a popup with a canvas of its own, and a higher canvas over both.
class CanvasSortOverrideTest : public ::testing::Test
{
protected:
    Names DrawOrder()
    {
        // The popup is handed over beside the two outer canvases, though it also hangs below the
        // panel. Its image must still appear once, whether or not it sorts apart.
        tree.Rebuild({&low, &high, popup});
        Names names;
        for (const Platform::SUiNode& node : tree.Nodes())
            names.push_back(node.Graphic->Object().Name());
        return names;
    }
    Names HitsAt(glm::vec2 point)
    {
        std::vector<Platform::SRaycastResult> hits;
        harness.ui.RaycastAll(point, hits);
        Names names;
        for (const auto& hit : hits)
            names.push_back(hit.Object->Name());
        return names;
    }
    // Rebuilds the tree first, so earlier changes are seen. The result refers into the tree's
    // nodes, so it must be read before the next DrawOrder. An unknown name fails the test and
    // falls back to the first node, which needs at least one drawn node.
    const Platform::SUiNode& NodeOf(const char* name)
    {
        DrawOrder();
        for (const Platform::SUiNode& node : tree.Nodes())
            if (node.Graphic->Object().Name() == name)
                return node;
        ADD_FAILURE() << name << " is not drawn";
        return tree.Nodes().front();
    }

    static constexpr glm::vec2 kCentre{270.0f, 480.0f};
    CUiHarness harness;
    // These initialisers build the scene in declaration order, and later ones use earlier ones, so
    // the members can't be reordered freely. LowSibling comes after Panel and so draws over it.
    Platform::CCanvas& low = harness.MakeCanvas("Low", 0);
    Platform::CCanvas& high = harness.MakeCanvas("High", 5);
    CImage& panel = harness.MakeElement<CImage>("Panel", low.Object(), {400.0f, 400.0f});
    CImage& popupImage = harness.MakeElement<CImage>(
        "PopupImage", harness.MakeRect("Popup", panel.Object(), {100.0f, 100.0f}, {50.0f, 0.0f}).Object(),
        {100.0f, 100.0f});
    Platform::CCanvas* popup = popupImage.Object().Parent()->AddComponent<Platform::CCanvas>();
    CImage& lowSibling = harness.MakeElement<CImage>("LowSibling", low.Object(), {400.0f, 400.0f});
    CImage& highImage = harness.MakeElement<CImage>("HighImage", high.Object(), {400.0f, 400.0f});
    Platform::CUiTree tree;
};

TEST_F(CanvasSortOverrideTest, NestedCanvasDrawsWithItsParentUntilItOverridesSorting)
{
    // Without the override this order has no effect, and the popup stays between its panel and the
    // panel's sibling.
    popup->SetSortOrder(10);
    EXPECT_EQ(DrawOrder(), (Names{"Panel", "PopupImage", "LowSibling", "HighImage"}));
    harness.Frame();
    // The popup reaches from x 270 to 320 here, so this point lies on its right edge, which still
    // counts as a hit. The other images span 170 to 370.
    EXPECT_EQ(HitsAt(kCentre + glm::vec2(50.0f, 0.0f)),
              (Names{"HighImage", "LowSibling", "PopupImage", "Panel"}));

    popup->SetOverrideSorting(true);
    EXPECT_EQ(DrawOrder(), (Names{"Panel", "LowSibling", "HighImage", "PopupImage"}));
    harness.Frame();
    EXPECT_EQ(HitsAt(kCentre + glm::vec2(50.0f, 0.0f)),
              (Names{"PopupImage", "HighImage", "LowSibling", "Panel"}));

    // Between Low at 0 and High at 5, so it draws over all of Low but under High.
    popup->SetSortOrder(3);
    EXPECT_EQ(DrawOrder(), (Names{"Panel", "LowSibling", "PopupImage", "HighImage"}));
    harness.Frame();
    EXPECT_EQ(HitsAt(kCentre + glm::vec2(50.0f, 0.0f)),
              (Names{"HighImage", "PopupImage", "LowSibling", "Panel"}));
}

TEST_F(CanvasSortOverrideTest, SortedApartItKeepsThePlaceFadeAndLocksOfWhatIsAbove)
{
    popup->SetSortOrder(10);
    popup->SetOverrideSorting(true);
    auto* group = panel.Object().AddComponent<Platform::CCanvasGroup>();
    group->SetAlpha(0.5f);
    const Platform::SUiNode& node = NodeOf("PopupImage");
    EXPECT_FLOAT_EQ(node.Alpha, 0.5f);
    // 50 units right of the panel's centre, 100 wide, at the canvas's scale of one half.
    EXPECT_NEAR(node.Bounds.Min.x, kCentre.x, 1e-3f);
    EXPECT_NEAR(node.Bounds.Max.x, kCentre.x + 50.0f, 1e-3f);

    // The group sits on the panel, yet it takes the popup out of the hits as well, although that
    // is sorted apart.
    group->SetBlocksRaycasts(false);
    harness.Frame();
    EXPECT_EQ(HitsAt(kCentre + glm::vec2(25.0f, 0.0f)), (Names{"HighImage", "LowSibling"}));

    panel.Object().SetActive(false);
    EXPECT_EQ(DrawOrder(), (Names{"LowSibling", "HighImage"})) << "hidden with its parent";
}
}  // namespace
