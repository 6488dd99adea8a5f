#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/presentation/layout/layout_library.h"
#include "game/interface/arena_wheel/menu_arena_wheel.h"
#include "game/interface/interface_layout_components.h"
#include "game/interface/tutorial/tutorial_highlight.h"
#include "game/menus/menus_layout_components.h"
#include "platform/object/object.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using namespace Pexora;

// The reward wheel from its layout on a canvas of the interface, with the tutorial's overlay above it.
class TutorialHighlightTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterInterfaceLayoutComponents();
        RegisterMenusLayoutComponents();
        ASSERT_EQ(VelmoEngine::CLayoutLibrary::LoadAll(), std::nullopt);
        Platform::CCanvas& canvas = harness.MakeCanvas("Menus", 30);
        wheel =
            harness.world.Instantiate("Menus/ArenaWheel", &canvas.Object())->GetComponent<CMenuArenaWheel>();
        ASSERT_NE(wheel, nullptr);
        highlight = harness.world.Instantiate("Hud/TutorialHighlight")->GetComponent<CTutorialHighlight>();
        ASSERT_NE(highlight, nullptr);
        highlight->Init();
        harness.Frame();
    }
    void TearDown() override
    {
        UnregisterMenusLayoutComponents();
        UnregisterInterfaceLayoutComponents();
    }

    Platform::CObject& Node(const char* path) const { return *wheel->Object().FindChild(path); }
    static glm::vec2 Centre(const Platform::CObject& node)
    {
        const Platform::CRectTransform& rect =
            Platform::CRectTransform::Of(const_cast<Platform::CObject&>(node));
        return rect.LocalToScreen() * glm::vec4(rect.Rect().Center(), 0.0f, 1.0f);
    }
    // Whether the overlay takes a touch at the node's centre, so that nothing below it hears of it.
    bool Swallows(const Platform::CObject& node)
    {
        harness.Frame();
        harness.ui.RaycastAll(Centre(node), hits);
        if (hits.empty())
            return false;
        for (const Platform::CObject* hit = hits.front().Object; hit != nullptr; hit = hit->Parent())
            if (hit == &highlight->Object())
                return true;
        return false;
    }

    PexoraTest::CUiHarness harness;
    CMenuArenaWheel* wheel = nullptr;
    CTutorialHighlight* highlight = nullptr;
    std::vector<Platform::SRaycastResult> hits;
};

// Framing the wheel with the hand on Claim, which lies below the wheel: Claim and the wheel take their
// touches, Close beside them does not; released, Close is reachable again.
TEST_F(TutorialHighlightTest, OnlyTheFramedElementAndTheOneToPressTakeTouches)
{
    Platform::CObject& claim = Node("Claim");
    Platform::CObject& close = Node("Close");
    ASSERT_FALSE(Swallows(close)) << "nothing is blocked before the highlight shows";

    highlight->Show(*wheel->GetWheelAreaTransform(), {600.0f, 600.0f}, &Platform::CRectTransform::Of(claim));
    EXPECT_FALSE(Swallows(claim));
    EXPECT_FALSE(Swallows(Node("Wheel")));
    EXPECT_TRUE(Swallows(close)) << "a touch outside the highlighted element is swallowed";

    highlight->Release();
    EXPECT_FALSE(Swallows(close));
    EXPECT_FALSE(highlight->IsShown());
}
}  // namespace
