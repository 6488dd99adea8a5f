/*
 * Checks when a text background resizes itself to its label plus padding. A request, made by the
 * menu's set-up, by opening the menu or by a text change while it is open, just enables the
 * component; the next frame resizes it and disables it again. Enabled() therefore tells whether a
 * resize is pending.
 */
#include "engine/presentation/widgets/ui_resizable_text_bg.h"

#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "tests/engine/presentation/menus/menu_test_support.h"

namespace PexoraTest
{
namespace
{
constexpr glm::vec2 kPadding{20.0f, 10.0f};
constexpr glm::vec2 kUnfitted{10.0f, 10.0f};

// A menu with a background that fits the label on it.
class UiResizableTextBgTest : public MenuFixture
{
protected:
    UiResizableTextBgTest()
    {
        menu = AddSceneMenu(1, "Menu");
        Platform::CObject& bgObject = world.CreateObject("Background", &menu->Object());
        rect = &Platform::CRectTransform::Of(bgObject);
        rect->SetSize(kUnfitted);
        label = world.CreateObject("Label", &bgObject).AddComponent<Platform::CText>();
        label->SetText("Hello");
        bg = bgObject.AddComponent<VelmoEngine::CUiResizableTextBg>();
        bg->SetTargetText(label);
        bg->SetPadding(kPadding);
    }

    // Measured anew at each call, so the expected size follows the label's current text.
    glm::vec2 Fitted() const { return label->PreferredSize() + kPadding; }

    CRecordingMenu* menu = nullptr;
    Platform::CText* label = nullptr;
    VelmoEngine::CUiResizableTextBg* bg = nullptr;
    Platform::CRectTransform* rect = nullptr;
};

TEST_F(UiResizableTextBgTest, RestsUntilItsMenuSetsItUp)
{
    Step();
    EXPECT_FALSE(bg->Enabled()) << "no ticking before its menu took it";
    EXPECT_EQ(rect->Size(), kUnfitted);

    manager->Init();
    EXPECT_EQ(rect->Size(), kUnfitted) << "the set-up only asks";
    Step();
    EXPECT_EQ(rect->Size(), Fitted());
    EXPECT_FALSE(bg->Enabled()) << "it rests until asked again";
}

TEST_F(UiResizableTextBgTest, ManyAsksInOneFrameResizeOnceInTheNext)
{
    manager->Init();
    Step();
    Open(1);
    for (const char* text : {"a", "bb", "ccc", "dddd", "A much longer greeting"})
        label->SetText(text);
    EXPECT_NE(rect->Size(), Fitted()) << "nothing happens at the ask";
    Step();
    EXPECT_EQ(rect->Size(), Fitted());
    EXPECT_FALSE(bg->Enabled());

    // A size set from outside shows whether a resize ran: it would not stay at 1 x 1.
    rect->SetSize({1.0f, 1.0f});
    Step(2);
    EXPECT_EQ(rect->Size(), glm::vec2(1.0f)) << "no ask, no resize";
}

TEST_F(UiResizableTextBgTest, FollowsItsLabelOnlyWhileTheMenuIsOpen)
{
    manager->Init();
    Step();
    // This change is not noticed while the menu is closed; opening it makes up for that.
    label->SetText("Closed menus do not follow");
    Step();
    EXPECT_NE(rect->Size(), Fitted());

    Open(1);
    Step();
    EXPECT_EQ(rect->Size(), Fitted()) << "opening fits it to what the label says now";

    manager->CloseMenu(1);
    label->SetText("Hi");
    Step();
    EXPECT_NE(rect->Size(), Fitted()) << "a closed menu's background no longer follows";
}

// The bounds apply to the text before the padding is added: the width is raised to 500 and becomes
// 520, the height is cut to 5 and becomes 15.
TEST_F(UiResizableTextBgTest, KeepsWithinItsBounds)
{
    bg->SetMinSize(true, {500.0f, 0.0f});
    bg->SetMaxSize(true, {1000.0f, 5.0f});
    manager->Init();
    Step();
    EXPECT_EQ(rect->Size(), glm::vec2(520.0f, 15.0f));
}
}  // namespace
}  // namespace PexoraTest
