/*
 * Builds a menu screen through the test harness and hands back the parts a caller is likely to
 * change between frames. Two small helpers create sliced images and labels; the rest places them
 * under one canvas from the background to the tabs, with positions measured from the parent's
 * centre unless anchors say otherwise. Layout groups place the rows and tabs, so those are created
 * at position zero. No frame is run here, so the caller must step the harness before the screen is
 * laid out and drawn.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/ui/canvas_group.h"
#include "platform/ui/clickable.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui_render/placeholder_sprites.h"
#include "tests/platform/ui/ui_harness.h"

namespace PexoraTest
{
// A full menu screen on the reference canvas (1080 x 1920): a sliced background, a header with
// a title, a coin counter and a progress bar, a faded, masked list scrolling rows (a sliced
// button with a radial timer, an icon and a rich-text label each) and a tab bar of buttons.
// Shared by the allocation test and the interface frame benchmark so both measure one screen.
struct SUiTestScreen
{
    // Sets both the height of each row and, with the spacing, the height of the scrolled content,
    // so the two stay in step.
    static constexpr float kRowHeight = 100.0f;  // [Units: canvas units]
    static constexpr float kRowSpacing = 10.0f;

    // The pointers are borrowed from objects in the harness's world, so they must not be used
    // after that world is gone.
    Platform::CCanvas* Canvas = nullptr;
    Platform::CScrollRect* List = nullptr;
    std::vector<Platform::CImage*> Timers;  // one per row
    std::vector<Platform::CText*> Labels;   // one per row
};

inline SUiTestScreen BuildUiTestScreen(CUiHarness& harness, int rows)
{
    using Platform::CImage;
    using Platform::CText;
    using Platform::EImageType;
    using Platform::EPlaceholderSprite;
    using Platform::SpriteId;

    SUiTestScreen screen;
    screen.Canvas = &harness.MakeCanvas();
    Platform::CObject& root = screen.Canvas->Object();
    auto sliced = [&](const char* name, Platform::CObject& parent, glm::vec2 size, glm::vec2 position,
                      EPlaceholderSprite sprite) -> CImage&
    {
        CImage& image = harness.MakeElement<CImage>(name, parent, size, position);
        image.SetSprite(SpriteId(sprite));
        image.SetType(EImageType::Sliced);
        return image;
    };
    auto label = [&](const char* name, Platform::CObject& parent, glm::vec2 size, glm::vec2 position,
                     const std::string& text) -> CText&
    {
        CText& item = harness.MakeElement<CText>(name, parent, size, position);
        item.SetText(text);
        return item;
    };

    CImage& background = sliced("Background", root, {0.0f, 0.0f}, {0.0f, 0.0f}, EPlaceholderSprite::Panel);
    // The zero size is relative to these anchors, so the background fills the whole canvas.
    background.RectTransform()->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));

    // Measured from the canvas centre, the header spans y 720 to 920, the panel -720 to 680 and
    // the tabs -940 to -780. Moving or resizing one can make it overlap its neighbour.
    CImage& header = sliced("Header", root, {1000.0f, 200.0f}, {0.0f, 820.0f}, EPlaceholderSprite::Panel);
    label("Title", header.Object(), {600.0f, 80.0f}, {-150.0f, 40.0f},
          "<b>Garden</b> <size=40>level 12</size>");
    CImage& coin = harness.MakeElement<CImage>("Coin", header.Object(), {80.0f, 80.0f}, {300.0f, 40.0f});
    coin.SetSprite(SpriteId(EPlaceholderSprite::Coin));
    // Parented to the coin so that it follows it: its left edge, 140 - 100 = 40, meets the coin's
    // right edge.
    label("Coins", coin.Object(), {200.0f, 80.0f}, {140.0f, 0.0f}, "<color=#FFD700>12.5K</color>");
    CImage& progress =
        harness.MakeElement<CImage>("Progress", header.Object(), {900.0f, 40.0f}, {0.0f, -50.0f});
    progress.SetType(EImageType::Filled);
    progress.SetFillMethod(Platform::EFillMethod::Horizontal);
    progress.SetFillAmount(0.65f);

    // One object serves as the list's picture, fade, mask and scroll area, so the rows must be
    // below it to be clipped, faded and scrolled.
    CImage& panel = sliced("Panel", root, {1000.0f, 1400.0f}, {0.0f, -20.0f}, EPlaceholderSprite::Panel);
    panel.Object().AddComponent<Platform::CCanvasGroup>()->SetAlpha(0.9f);
    panel.Object().AddComponent<Platform::CMask>();
    screen.List = panel.Object().AddComponent<Platform::CScrollRect>();
    screen.List->SetHorizontal(false);
    // Each row adds 100 + 10 units, so 13 rows give 1430 and are the first count to exceed the
    // panel's 1400; a smaller list has nothing to scroll.
    Platform::CRectTransform& content = harness.MakeRect(
        "Content", panel.Object(),
        {0.0f, static_cast<float>(rows) * (SUiTestScreen::kRowHeight + SUiTestScreen::kRowSpacing)});
    // Anchored along the panel's top edge with the pivot on its own top, the content takes the
    // panel's width and grows downwards as rows are added.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    screen.List->SetContent(&content);
    content.Object().AddComponent<Platform::CVerticalLayoutGroup>()->SetSpacing(SUiTestScreen::kRowSpacing);
    for (int row = 0; row < rows; ++row)
    {
        CImage& item = sliced("Row", content.Object(), {960.0f, SUiTestScreen::kRowHeight}, {0.0f, 0.0f},
                              EPlaceholderSprite::Button);
        item.Object().AddComponent<Platform::CClickable>();
        CImage& timer = harness.MakeElement<CImage>("Timer", item.Object(), {80.0f, 80.0f}, {-420.0f, 0.0f});
        timer.SetType(EImageType::Filled);
        timer.SetFillMethod(Platform::EFillMethod::Radial360);
        // Gives each row a different fill from 0.3 up to just below 0.8; with 10 rows the last is
        // 0.3 + 0.5 * 0.9 = 0.75. The casts keep the division from being an integer one, which
        // would give 0 for every row. With no rows the loop is not entered, so nothing is divided
        // by zero.
        timer.SetFillAmount(0.3f + 0.5f * static_cast<float>(row) / static_cast<float>(rows));
        screen.Timers.push_back(&timer);
        CImage& icon = harness.MakeElement<CImage>("Icon", item.Object(), {80.0f, 80.0f}, {-320.0f, 0.0f});
        icon.SetSprite(SpriteId(row % 2 == 0 ? EPlaceholderSprite::UnitIcon : EPlaceholderSprite::Crystal));
        screen.Labels.push_back(&label("Label", item.Object(), {600.0f, 80.0f}, {60.0f, 0.0f},
                                       "Collect <color=#FFD700>1.2K</color> coins <size=48>now</size>"));
    }

    Platform::CObject& tabs = harness.MakeRect("Tabs", root, {1000.0f, 160.0f}, {0.0f, -860.0f}).Object();
    auto* tabRow = tabs.AddComponent<Platform::CHorizontalLayoutGroup>();
    tabRow->SetSpacing(10.0f);
    // The group sets the width and height of the tabs, which are created with zero size.
    tabRow->SetChildControlWidth(true);
    tabRow->SetChildControlHeight(true);
    for (const char* name : {"Shop", "Upgrades", "World", "Collections", "Challenges"})
    {
        CImage& tab = sliced(name, tabs, {0.0f, 0.0f}, {0.0f, 0.0f}, EPlaceholderSprite::Button);
        tab.Object().AddComponent<Platform::CClickable>();
        label("Label", tab.Object(), {180.0f, 60.0f}, {0.0f, -40.0f}, std::string("<b>") + name + "</b>");
    }
    return screen;
}
}  // namespace PexoraTest
