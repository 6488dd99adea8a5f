/*
 * Runs a popup through its whole path: layout text, template, menu manager, scripted taps and the
 * parts that close it. A tap goes from the scripted source through the input controller during a
 * world step and closes the popup only if it falls outside the panel and the hint has finished
 * fading in. The hint and the click part thus meet in the popup's waiting state, which the tests
 * read along with the hint's alpha. SetUp registers types and layout before the manager builds the
 * menu.
 */
#include <gtest/gtest.h>

#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/layout/layout_library.h"
#include "game/interface/interface_layout_components.h"
#include "game/interface/menu_manager.h"
#include "game/interface/menu_pexora.h"
#include "game/model/input/input_controller.h"
#include "platform/input/scripted_input_source.h"
#include "platform/object/templates.h"
#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace
{
using namespace Pexora;

// Takes the rate-us id so that OpenRateUsMenu opens this popup; the layout's menuToClose names the
// same id.
class CTestPopup final : public CMenuPexora
{
public:
    int GetMenuId() const override { return ToInt(EMenuId::RateUs); }
};

// A popup as designers lay it out: a panel that keeps taps, and a hint that fades in.
constexpr const char* kLayoutFile = "Layouts/Menus/TestPopup.json";
// The "type" strings must match registered component names, and "Popup/Hint" is a path that starts
// at the root's own name, so renaming either object means changing the path too.
constexpr const char* kLayout = R"({"root": {
    "name": "Popup", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
    "components": [{"type": "canvas"}, {"type": "canvasGroup"}, {"type": "CTestPopup"}],
    "children": [
      {"name": "Panel", "rect": {"size": [200, 200]},
       "components": [{"type": "CMenuTryCloseOnClick", "menuToClose": "RateUs"}]},
      {"name": "Hint", "components": [{"type": "canvasGroup"},
                                      {"type": "CTapToContinueFadeIn", "canvasGroup": "Popup/Hint"}]}]}})";

class MenuPartsTest : public ::testing::Test
{
protected:
    static constexpr double kFrameSeconds = 0.1;
    static constexpr glm::vec2 kScreen{800.0f, 600.0f};
    static constexpr glm::vec2 kInside = kScreen * 0.5f;
    static constexpr glm::vec2 kOutside{5.0f, 5.0f};

    void SetUp() override
    {
        RegisterInterfaceLayoutComponents();
        // The layout refers to this type by name, so it is registered ahead of the layout.
        VelmoEngine::CLayoutComponentRegistry::Register<CTestPopup>("CTestPopup", BindMenuPexora);
        ASSERT_FALSE(VelmoEngine::CLayoutLibrary::Register(kLayoutFile, kLayout));

        source.SetScreenSize({static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)});
        // The source is updated in the input phase of each step, so a scripted press takes effect
        // only when the world is stepped.
        world.AddPhaseHandler(Platform::EFramePhase::Input, [this] { source.Update(); });
        input = world.CreateObject("Input").AddComponent<CInputController>();
        input->Init(source, nullptr, nullptr);
        menus = world.CreateObject("MenuManager").AddComponent<CMenuManager>();
        // Listed before Init, which builds the menu from its template; GetMenu finds it right
        // after.
        menus->menusPrefabs = {{"Menus/TestPopup", ToInt(EMenuId::RateUs)}};
        menus->Init({.Input = input});
        popup = menus->GetMenu<CTestPopup>(ToInt(EMenuId::RateUs));
        ASSERT_NE(popup, nullptr);
        // Gives the canvas the same size as the input source, so that tap positions and panel
        // edges share one scale: (400, 300) is inside, (5, 5) is outside.
        popup->Object().GetComponent<Platform::CCanvas>()->SetScreenSize(kScreen);
        hint = popup->Object().FindChild("Hint")->GetComponent<Platform::CCanvasGroup>();
    }
    void TearDown() override
    {
        Platform::CTemplateRegistry::Unregister("Menus/TestPopup");
        VelmoEngine::CLayoutComponentRegistry::Unregister("CTestPopup");
    }

    // Steps until the clock has moved on by this much.
    void Wait(double seconds)
    {
        // The small slack absorbs rounding. Ten additions of 0.1 give slightly less than 1.0, so
        // without it Wait(1.0) would take an eleventh step.
        for (double t = 0.0; t < seconds - 1e-6; t += kFrameSeconds)
            world.Step(kFrameSeconds);
    }
    // Press and release fall in separate frames, so a tap moves the clock on by 0.2 s.
    void Tap(glm::vec2 at)
    {
        source.PressButton(0, at);
        world.Step(kFrameSeconds);
        source.ReleaseButton(0, at);
        world.Step(kFrameSeconds);
    }
    void OpenPopup()
    {
        menus->OpenRateUsMenu();
        world.Step(kFrameSeconds);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(popup->IsActive());
    }

    Platform::CWorld world;
    Platform::CScriptedInputSource source;
    CInputController* input = nullptr;
    CMenuManager* menus = nullptr;
    CTestPopup* popup = nullptr;
    Platform::CCanvasGroup* hint = nullptr;
};

TEST_F(MenuPartsTest, ATapOutsideClosesThePopupOnlyOnceItsHintHasFadedIn)
{
    OpenPopup();
    EXPECT_TRUE(popup->WaitingForAnimation());
    EXPECT_FLOAT_EQ(hint->Alpha(), 0.0f);

    // With the opening step and the tap about 1.8 s have passed, short of the 2.5 s the hint
    // needs; the next wait brings it to about 2.8 s.
    Wait(1.5);  // within the 2 s pause and the 0.5 s fade
    Tap(kOutside);
    EXPECT_TRUE(popup->IsActive()) << "the hint is still coming";

    Wait(1.0);
    EXPECT_FALSE(popup->WaitingForAnimation());
    EXPECT_FLOAT_EQ(hint->Alpha(), 1.0f);
    Tap(kInside);
    EXPECT_TRUE(popup->IsActive()) << "a tap on the panel itself never closes it";
    Tap(kOutside);
    EXPECT_FALSE(popup->IsActive());
}

TEST_F(MenuPartsTest, TheReleaseOfTheTapThatOpenedThePopupDoesNotCloseIt)
{
    // The button goes down before the popup exists and comes up after the hint is done, so the
    // wait cannot be what keeps the popup open: a release counts only if its press came while the
    // popup was listening.
    source.PressButton(0, kOutside);
    world.Step(kFrameSeconds);
    OpenPopup();
    Wait(3.0);
    source.ReleaseButton(0, kOutside);
    world.Step(kFrameSeconds);
    EXPECT_TRUE(popup->IsActive());
    Tap(kOutside);
    EXPECT_FALSE(popup->IsActive());
}

TEST_F(MenuPartsTest, ClosingWhileTheHintWaitsEndsTheWaitAndStopsListening)
{
    OpenPopup();
    // Closed in the middle of the pause, the popup must drop its waiting state at once, since the
    // hint will not finish and clear it.
    menus->CloseMenu(ToInt(EMenuId::RateUs));
    EXPECT_FALSE(popup->IsActive());
    EXPECT_FALSE(popup->WaitingForAnimation());

    // Opened again, the hint waits afresh; taps while closed did nothing.
    Tap(kOutside);
    OpenPopup();
    EXPECT_TRUE(popup->WaitingForAnimation());
    Wait(3.0);
    Tap(kOutside);
    EXPECT_FALSE(popup->IsActive());
}
}  // namespace
