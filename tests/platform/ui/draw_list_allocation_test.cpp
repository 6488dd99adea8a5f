#include <gtest/gtest.h>

#include "platform/render/placeholder_sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "tests/common/allocation_counter.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using Platform::CImage;
using Platform::CText;
using Platform::EPlaceholderSprite;
using Platform::SpriteId;

TEST(DrawListAllocationTest, AWarmFrameAllocatesNothing)
{
    PexoraTest::CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    CImage& panel = harness.MakeElement<CImage>("Panel", canvas.Object(), {900.0f, 1400.0f});
    panel.SetSprite(SpriteId(EPlaceholderSprite::Panel));
    panel.SetType(Platform::EImageType::Sliced);
    panel.Object().AddComponent<Platform::CCanvasGroup>()->SetAlpha(0.9f);
    panel.Object().AddComponent<Platform::CMask>();
    auto* list = panel.Object().AddComponent<Platform::CVerticalLayoutGroup>();
    list->SetSpacing(10.0f);
    for (int row = 0; row < 12; ++row)
    {
        CImage& item = harness.MakeElement<CImage>("Row", panel.Object(), {800.0f, 100.0f});
        item.SetSprite(SpriteId(EPlaceholderSprite::Button));
        item.SetType(Platform::EImageType::Sliced);
        item.Object().AddComponent<Platform::CButton>();
        CImage& timer = harness.MakeElement<CImage>("Timer", item.Object(), {80.0f, 80.0f});
        timer.SetType(Platform::EImageType::Filled);
        timer.SetFillMethod(Platform::EFillMethod::Radial360);
        timer.SetFillAmount(0.3f + 0.05f * static_cast<float>(row));
        CText& label = harness.MakeElement<CText>("Label", item.Object(), {600.0f, 80.0f});
        label.SetText("Collect <color=#FFD700>1.2K</color> coins <size=48>now</size>");
    }
    for (int frame = 0; frame < 5; ++frame)
    {
        harness.Move({100.0f, 100.0f});  // the window's own input buffer warms up too
        harness.Frame();
    }

    // The pointer moves over the rows and a timer runs down, as in a running menu.
    const auto timer = panel.Object().FindChild("Row/Timer")->GetComponent<CImage>();
    size_t allocations = 0;
    {
        PexoraTest::CAllocationCounter counter;
        for (int frame = 0; frame < 30; ++frame)
        {
            harness.Move({200.0f + static_cast<float>(frame), 300.0f + 10.0f * static_cast<float>(frame)});
            timer->SetFillAmount(1.0f - static_cast<float>(frame) / 30.0f);
            harness.Frame();
        }
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(harness.renderer.LastQuadCount(), 12u * 9u);
}
}  // namespace
