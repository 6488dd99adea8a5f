/*
 * Checks the menu strategies that fade, scale, slide or play a clip, by stepping the world in
 * eighths of a second and reading the menu's alpha, transform or clip samples. Each test adds
 * strategies to a scene menu, calls Init and then opens and closes it through the manager or
 * directly. The first update already runs inside the opening or closing call, so values have moved
 * before a frame is stepped. The curve and fade strategies need one more frame after reaching
 * their final value before the menu changes state, and the expected frame counts include it.
 */
#include <gtest/gtest.h>

#include "engine/presentation/menus/strategies/menu_strategy_blend.h"
#include "engine/presentation/menus/strategies/menu_strategy_scale_blend.h"
#include "engine/presentation/menus/strategies/menu_strategy_simple_animation.h"
#include "engine/presentation/menus/strategies/menu_strategy_slide_in.h"
#include "platform/animation/animation.h"
#include "platform/ui/canvas.h"
#include "tests/common/log_capture.h"
#include "tests/engine/presentation/menus/menu_test_support.h"

namespace PexoraTest
{
namespace
{
using VelmoEngine::EMenuState;

class MenuStrategyTest : public MenuStrategyFixture
{
protected:
    // Takes the concrete strategy type, so a test can go on holding the pointer it configured. The
    // menu is cut off from the log because these tests judge by values and frame counts.
    template <typename Strategy>
    CRecordingMenu* MenuWith(std::shared_ptr<Strategy> strategy, int id = 1)
    {
        CRecordingMenu* menu = AddSceneMenu(id, "Menu" + std::to_string(id));
        menu->log = nullptr;
        menu->strategies.push_back(std::move(strategy));
        return menu;
    }
    // The speed is the alpha gained per second: at 2.0 an eighth-second frame adds 0.25, and a
    // full fade takes half a second.
    static std::shared_ptr<VelmoEngine::CMenuStrategyBlend> Blend(float speed, float delay = 0.0f)
    {
        auto blend = std::make_shared<VelmoEngine::CMenuStrategyBlend>();
        blend->speed = speed;
        blend->delay = delay;
        return blend;
    }
};

TEST_F(MenuStrategyTest, BlendWaitsItsDelayThenFadesInAndFadesOutAtOnce)
{
    CRecordingMenu* menu = MenuWith(Blend(2.0f, 0.5f));
    Init();
    Platform::CCanvasGroup* group = menu->CanvasGroup();

    Open(1);
    // The first update runs with the opening: 4 eighths of delay, unseen, then 4 of fading.
    for (int frame = 0; frame < 4; ++frame)
    {
        EXPECT_EQ(group->Alpha(), 0.0f) << "the menu stays unseen through its delay, frame " << frame;
        world.Step(kEighth);
    }
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Opened), 4);
    EXPECT_EQ(group->Alpha(), 1.0f);

    manager->CloseMenu(1);
    // The delay applies to the opening alone. The closing call itself already takes off one
    // frame's share, 1 - 2 * 0.125 = 0.75.
    EXPECT_EQ(group->Alpha(), 0.75f);
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Closed), 4);
}

TEST_F(MenuStrategyTest, BlendClosingFromAnInterruptedOpeningStartsWhereTheOpeningWas)
{
    CRecordingMenu* menu = MenuWith(Blend(1.0f));
    Init();
    Platform::CCanvasGroup* group = menu->CanvasGroup();
    Open(1);
    world.Step(kEighth);
    world.Step(kEighth);
    // One update in the opening call and two stepped frames make 3 * 0.125 = 0.375.
    ASSERT_EQ(group->Alpha(), 0.375f);

    menu->DisableMenu();
    EXPECT_EQ(group->Alpha(), 0.25f);
    // The closing call went down to 0.25. The next frames give 0.125 and 0, and the third ends the
    // closing.
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Closed), 3);
    EXPECT_EQ(group->Alpha(), 0.0f);

    // The next opening starts from where the closing left the alpha.
    menu->EnableMenu(0);
    EXPECT_EQ(group->Alpha(), 0.125f);
}

TEST_F(MenuStrategyTest, UnscaledBlendRunsWhileTheGameClockStands)
{
    auto unscaled = Blend(4.0f);
    unscaled->ignoreTimescale = true;
    CRecordingMenu* moving = MenuWith(unscaled, 1);
    CRecordingMenu* frozen = MenuWith(Blend(4.0f), 2);
    Init();
    world.Clock().SetTimeScale(0.0);
    world.Step(kEighth);

    Open(1);
    // At 4.0 the opening call gives 0.5, the first frame 1.0 and the second ends the opening,
    // although game time stands still.
    EXPECT_EQ(FramesUntil(*moving, EMenuState::Opened), 2);
    Open(2);
    // FramesUntil gives up after 100 frames, so this number means that the menu did not open at
    // all; the alpha of 0 confirms it.
    EXPECT_EQ(FramesUntil(*frozen, EMenuState::Opened), 100);
    EXPECT_EQ(frozen->CanvasGroup()->Alpha(), 0.0f);
}

TEST_F(MenuStrategyTest, EveryMenuAnimatesWithItsOwnCopy)
{
    // Both menus receive the same strategy object. A blend starts from the alpha it last had, so
    // running on the shared object would leave the second menu starting from the first one's 1.0
    // instead of from 0.
    auto shared = Blend(1.0f);
    CRecordingMenu* first = MenuWith(shared, 1);
    CRecordingMenu* second = MenuWith(shared, 2);
    Init();
    Open(1);
    EXPECT_EQ(FramesUntil(*first, EMenuState::Opened), 8);

    EXPECT_EQ(shared->alpha, 0.0f);
    Open(2);
    EXPECT_EQ(second->CanvasGroup()->Alpha(), 0.125f);
}

TEST_F(MenuStrategyTest, StrategyIsPickedByIndexOrAtRandom)
{
    CRecordingMenu* menu = MenuWith(Blend(8.0f));
    // The two speeds make the chosen strategy visible in the frame count: 1 frame for the first,
    // at speed 8, and 8 frames for the second, at speed 1.
    menu->strategies.push_back(Blend(1.0f));
    Init();

    manager->OpenMenu(1, {}, {}, false, 1);
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Opened), 8);
    manager->CloseMenu(1);
    FramesUntil(*menu, EMenuState::Closed);

    // Out of range: reported, and the first strategy runs.
    CLogCapture capture;
    manager->OpenMenu(1, {}, {}, false, 5);
    EXPECT_TRUE(capture.Contains("Menu Menu1 has no strategy 5; it opens with the first one"));
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Opened), 1);
    manager->CloseMenu(1);
    FramesUntil(*menu, EMenuState::Closed);

    // A random pick is one of the two.
    manager->OpenMenu(1, {}, {}, false, std::nullopt);
    const int frames = FramesUntil(*menu, EMenuState::Opened);
    EXPECT_TRUE(frames == 1 || frames == 8) << frames;
}

TEST_F(MenuStrategyTest, ScaleBlendFollowsItsCurvesAndReadsTheClosingBackwards)
{
    auto scaleBlend = std::make_shared<VelmoEngine::CMenuStrategyScaleBlend>();
    // The first curve drives the scale, the second the alpha, and the number is the length in
    // seconds. Half way, at 0.125 of 0.25 s, the scale is 0.5 + 0.5 * 0.5 = 0.75 and the alpha
    // 0.5.
    scaleBlend->openAnim = {Platform::CCurve::Line(0, 0.5f, 1, 1), Platform::CCurve::Line(0, 0, 1, 1), 0.25f};
    scaleBlend->closeAnim = {Platform::CCurve::Line(0, 0, 1, 1), Platform::CCurve::Line(0, 0, 1, 1), 0.26f};
    CRecordingMenu* menu = MenuWith(scaleBlend);
    Init();
    Platform::CCanvasGroup* group = menu->CanvasGroup();

    Open(1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(menu->Transform().LocalScale().x, 0.75f);
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Opened), 2);
    EXPECT_FLOAT_EQ(menu->Transform().LocalScale().y, 1.0f);

    // The closing starts at 0.01 s, so 0.25 s of frames reach its 0.26 s.
    manager->CloseMenu(1);
    // The closing curves also rise from 0 to 1 but are read from the end. The first update stands
    // at 0.01 + 0.125 = 0.135 s, which leaves an alpha of about 0.48.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f - 0.135f / 0.26f);
    world.Step(kEighth);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(menu->Transform().LocalScale().z, 0.0f);
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Closed), 1);
}

TEST_F(MenuStrategyTest, SlideInComesUpFromAScreenBelowAndGoesBack)
{
    auto* canvas = manager->Object().AddComponent<Platform::CCanvas>();
    // The slide distance is the screen height, 2000. The width does not enter into it, and x stays
    // at 0.
    canvas->SetScreenSize({1000.0f, 2000.0f});
    auto slide = std::make_shared<VelmoEngine::CMenuStrategySlideIn>();
    slide->openAnim = {0.25f, Platform::CCurve::Line(0, 0, 1, 1)};
    slide->closeAnim = {0.25f, Platform::CCurve::Line(0, 0, 1, 1)};
    CRecordingMenu* menu = MenuWith(slide);
    Init();

    Open(1);
    // The opening call covers half of the 0.25 s, so the menu has come up half way from -2000.
    // Closing passes the same point on its way down.
    EXPECT_FLOAT_EQ(menu->Transform().LocalPosition().y, -1000.0f);
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Opened), 2);
    EXPECT_FLOAT_EQ(menu->Transform().LocalPosition().y, 0.0f);

    manager->CloseMenu(1);
    EXPECT_FLOAT_EQ(menu->Transform().LocalPosition().y, -1000.0f);
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Closed), 2);
    EXPECT_FLOAT_EQ(menu->Transform().LocalPosition().y, -2000.0f);
    EXPECT_EQ(menu->Transform().LocalPosition().x, 0.0f);
}
TEST_F(MenuStrategyTest, SimpleAnimationPlaysItsClipForwardsToOpenAndBackwardsToClose)
{
    CRecordingMenu* menu = MenuWith(std::make_shared<VelmoEngine::CMenuStrategySimpleAnimation>());
    auto* anim = menu->Object().AddComponent<Platform::CAnimation>();
    // The clip writes here through a reference, so the vector has to stay alive for as long as
    // frames are stepped.
    std::vector<float> samples;
    anim->AddClip("Anim", 0.5f, [&](float t) { samples.push_back(t); });
    anim->SetEnabled(false);
    Init();

    Open(1);
    EXPECT_TRUE(anim->Enabled());
    EXPECT_EQ(samples, (std::vector<float>{0.0f}));
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Opened), 4);
    // The call samples the start of the clip, and each of the four frames moves on by 0.125 / 0.5
    // = 0.25. The menu opens on the same frame that samples 1.0, without an extra one.
    EXPECT_EQ(samples, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_FALSE(anim->Enabled());

    samples.clear();
    manager->CloseMenu(1);
    EXPECT_TRUE(anim->Enabled());
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Closed), 4);
    EXPECT_EQ(samples, (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_FALSE(anim->Enabled());
}

TEST_F(MenuStrategyTest, SimpleAnimationWithoutItsClipIsReportedAndDoesNotHoldTheMenu)
{
    CRecordingMenu* menu = MenuWith(std::make_shared<VelmoEngine::CMenuStrategySimpleAnimation>());
    EXPECT_EQ(menu->GetValidMessage(), std::nullopt);
    // Validate adds the animation component but no clip, which leads to the missing clip rather
    // than a missing component.
    menu->Validate();
    ASSERT_NE(menu->GetComponent<Platform::CAnimation>(), nullptr);
    Init();
    CLogCapture capture;

    // No frame is stepped here: without its clip the strategy has to finish inside the opening and
    // closing calls, or the menu would hang between states.
    Open(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Opened);
    EXPECT_TRUE(capture.Contains("Menu Menu1 has no animation clip Anim"));
    manager->CloseMenu(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
}
}  // namespace
}  // namespace PexoraTest
