/*
 * Checks the two menu strategies that open and close a menu through an animator. The simple one
 * plays a single state forwards or backwards by means of a speed parameter, the complex one plays
 * a separate state for each direction. Each test puts a strategy and an animator controller on a
 * scene menu, calls Init, then steps the world in eighths of a second and compares the animator's
 * normalized time with the menu's state. Interrupted transitions and animators that lack their
 * state are covered too.
 */
#include <gtest/gtest.h>

#include "engine/presentation/menus/strategies/menu_strategy_complex_animator.h"
#include "engine/presentation/menus/strategies/menu_strategy_simple_animator.h"
#include "platform/animation/animator.h"
#include "tests/common/log_capture.h"
#include "tests/engine/presentation/menus/menu_test_support.h"

namespace PexoraTest
{
namespace
{
using Platform::CAnimator;
using VelmoEngine::CMenuStrategyComplexAnimator;
using VelmoEngine::CMenuStrategySimpleAnimator;
using VelmoEngine::EMenuState;

// The hashes must come from the same spellings as the names given to the controllers below, since
// the tests compare them with the animator's current state and parameter.
const int kAnim = CAnimator::StringToHash("Anim");
const int kOpening = CAnimator::StringToHash("Opening");
const int kClosing = CAnimator::StringToHash("Closing");
const int kSpeed = CAnimator::StringToHash("SpeedMultiplicator");

class MenuStrategyAnimatorTest : public MenuStrategyFixture
{
protected:
    // Builds a menu named after its id, such as "Menu1", which is the prefix the log checks look
    // for. The strategy is added before the tests call Init.
    CRecordingMenu* MenuWith(std::shared_ptr<const VelmoEngine::CMenuStrategyBase> strategy, int id = 1)
    {
        CRecordingMenu* menu = AddSceneMenu(id, "Menu" + std::to_string(id));
        menu->strategies.push_back(std::move(strategy));
        RecordMenuEvents(*menu);
        return menu;
    }
    // The menu's animator controller: "Anim" played both ways by the speed parameter, or the
    // separate "Opening" and "Closing" states.
    CAnimator* SimpleController(CRecordingMenu& menu, float animSeconds)
    {
        auto* anim = menu.Object().AddComponent<CAnimator>();
        // The speed parameter scales playback, so a value of -1 runs the state backwards. "Idle"
        // is there so that a test can leave the animator on some other state.
        anim->AddState(
            {.Name = "Anim", .LengthSeconds = animSeconds, .SpeedParameter = "SpeedMultiplicator"});
        anim->AddState("Idle", 1.0f);
        // Starts disabled, so a later Enabled() check shows that the strategy itself switched the
        // animator on.
        anim->SetEnabled(false);
        return anim;
    }
    CAnimator* ComplexController(CRecordingMenu& menu, float stateSeconds)
    {
        auto* anim = menu.Object().AddComponent<CAnimator>();
        // Both states are played forwards and have no speed parameter; turning round means
        // changing to the other state.
        anim->AddState("Opening", stateSeconds);
        anim->AddState("Closing", stateSeconds);
        anim->SetEnabled(false);
        return anim;
    }
    void Close(int id = 1) { manager->CloseMenu(id, Completed("closed"), Failed("close failed")); }
};

TEST_F(MenuStrategyAnimatorTest, SimpleAnimatorPlaysItsStateForwardsToOpenAndBackwardsToClose)
{
    CRecordingMenu* menu = MenuWith(std::make_shared<CMenuStrategySimpleAnimator>());
    CAnimator* anim = SimpleController(*menu, 0.5f);
    AddSceneMenu(2, "Next");
    Init();

    Open(1);
    Open(2);  // queued behind the opening
    EXPECT_TRUE(anim->Enabled());
    EXPECT_EQ(anim->CurrentState(), kAnim);
    EXPECT_EQ(anim->GetFloat(kSpeed), 1.0f);
    EXPECT_EQ(anim->NormalizedTime(), 0.0f);
    // The callback given to Open runs at the start of the transition, ahead of the OpenStart
    // event, and so does not mean that the menu has finished opening.
    EXPECT_LT(log.IndexOf("opened:Menu1"), log.IndexOf("Menu1 event:OpenStart"));
    EXPECT_FALSE(log.Has("opened:Next"));

    // Three eighths of a second bring the 0.5 s state to 0.75, so the menu is still opening. The
    // fourth frame reaches 1.0, which ends the opening and releases the queued menu.
    for (int i = 0; i < 3; ++i)
        world.Step(kEighth);
    EXPECT_EQ(menu->MenuState(), EMenuState::Opening);
    EXPECT_FALSE(log.Has("opened:Next"));
    world.Step(kEighth);
    EXPECT_EQ(menu->MenuState(), EMenuState::Opened);
    EXPECT_EQ(anim->NormalizedTime(), 1.0f);
    EXPECT_FALSE(anim->Enabled());
    EXPECT_TRUE(log.Has("Menu1 event:OpenEnd"));
    EXPECT_TRUE(log.Has("opened:Next")) << "the queue goes on once the opening has ended";

    // Emptied so that the first entry looked at below belongs to the closing.
    log.Clear();
    Close();
    EXPECT_EQ(log.Calls.front(), "closed:Menu1");
    EXPECT_TRUE(anim->Enabled());
    // Closing reuses the same state: it stays at 1.0 and runs with speed -1, which takes four
    // frames back to 0.
    EXPECT_EQ(anim->GetFloat(kSpeed), -1.0f);
    EXPECT_EQ(anim->NormalizedTime(), 1.0f);
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Closed), 4);
    EXPECT_EQ(anim->NormalizedTime(), 0.0f);
    EXPECT_FALSE(anim->Enabled());
    EXPECT_TRUE(log.Has("Menu1 event:CloseEnd"));
}

TEST_F(MenuStrategyAnimatorTest, SimpleAnimatorClosingTurnsBackWhereTheOpeningWas)
{
    CRecordingMenu* menu = MenuWith(std::make_shared<CMenuStrategySimpleAnimator>());
    CAnimator* anim = SimpleController(*menu, 0.5f);
    Init();
    Open(1);
    world.Step(kEighth);
    world.Step(kEighth);
    ASSERT_EQ(anim->NormalizedTime(), 0.5f);

    // Two frames played 0.25 s of 0.5 s, so the time stands at 0.5. Only the speed turns round,
    // and the way back takes the same two frames.
    menu->DisableMenu();
    EXPECT_EQ(anim->NormalizedTime(), 0.5f);
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Closed), 2);
    EXPECT_FALSE(log.Has("Menu1 event:OpenEnd")) << "the opening never reached its end";

    // The animator left on another state: the closing plays the whole state.
    menu->EnableMenu(0);
    FramesUntil(*menu, EMenuState::Opened);
    anim->Play(CAnimator::StringToHash("Idle"));
    menu->DisableMenu();
    EXPECT_EQ(anim->CurrentState(), kAnim);
    EXPECT_EQ(anim->NormalizedTime(), 1.0f);
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Closed), 4);
}

TEST_F(MenuStrategyAnimatorTest, ComplexAnimatorPlaysItsOpeningAndClosingStates)
{
    CRecordingMenu* menu = MenuWith(std::make_shared<CMenuStrategyComplexAnimator>());
    CAnimator* anim = ComplexController(*menu, 0.5f);
    Init();

    Open(1);
    EXPECT_TRUE(anim->Enabled());
    EXPECT_EQ(anim->CurrentState(), kOpening);
    EXPECT_EQ(anim->NormalizedTime(), 0.0f);
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Opened), 4);
    EXPECT_FALSE(anim->Enabled());
    EXPECT_TRUE(log.Has("Menu1 event:OpenEnd"));

    Close();
    // Unlike the simple strategy, closing switches to its own state and plays it from 0 to 1 in
    // four frames.
    EXPECT_EQ(anim->CurrentState(), kClosing);
    EXPECT_EQ(anim->NormalizedTime(), 0.0f) << "a finished opening leaves nothing to mirror";
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Closed), 4);
    EXPECT_FALSE(anim->Enabled());
    EXPECT_TRUE(log.Has("Menu1 event:CloseEnd"));
}

TEST_F(MenuStrategyAnimatorTest, ComplexAnimatorInterruptedTransitionStartsFromTheMirroredPoint)
{
    // States of 1.25 s: each eighth-second frame moves a tenth of a state.
    CRecordingMenu* menu = MenuWith(std::make_shared<CMenuStrategyComplexAnimator>());
    CAnimator* anim = ComplexController(*menu, 1.25f);
    Init();
    Open(1);
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Opened), 10);

    // Opening while the closing state is at 0.3 starts the opening state at 0.7.
    Close();
    for (int i = 0; i < 3; ++i)
        world.Step(kEighth);
    // A tenth has no exact binary form, so these times are compared with a tolerance, unlike the
    // halves and quarters of the 0.5 s states.
    ASSERT_NEAR(anim->NormalizedTime(), 0.3f, 1e-5f);
    menu->EnableMenu(0);
    EXPECT_EQ(anim->CurrentState(), kOpening);
    EXPECT_NEAR(anim->NormalizedTime(), 0.7f, 1e-5f);
    // From 0.7 there are three tenths left, hence three frames instead of the full ten.
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Opened), 3);

    // And a closing that interrupts the opening at 0.4 starts the closing state at 0.6.
    menu->DisableMenu();
    // The opening had ended, so this closing plays in full. It puts the next opening back at 0 and
    // gives the second interruption a known start.
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Closed), 10);
    menu->EnableMenu(0);
    EXPECT_EQ(anim->NormalizedTime(), 0.0f) << "a finished closing leaves nothing to mirror";
    for (int i = 0; i < 4; ++i)
        world.Step(kEighth);
    ASSERT_EQ(anim->CurrentState(), kOpening);
    menu->DisableMenu();
    EXPECT_EQ(anim->CurrentState(), kClosing);
    EXPECT_NEAR(anim->NormalizedTime(), 0.6f, 1e-5f);
    // Four frames took the opening to 0.4, the closing began at 1 - 0.4 = 0.6, and the remaining
    // four tenths take four frames.
    EXPECT_EQ(FramesUntil(*menu, EMenuState::Closed), 4);
}

TEST_F(MenuStrategyAnimatorTest, ComplexAnimatorOpenRawJumpsToTheOpenedLook)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Menu1");
    CAnimator* anim = ComplexController(*menu, 0.5f);
    // Used directly, without Init or the manager. OpenRaw places the opening state at its end
    // within the call: no frame is stepped before the checks.
    CMenuStrategyComplexAnimator strategy;
    strategy.OpenRaw(*menu);
    EXPECT_EQ(anim->CurrentState(), kOpening);
    EXPECT_EQ(anim->NormalizedTime(), 1.0f);
    EXPECT_TRUE(strategy.IsOpened());
    EXPECT_FALSE(strategy.IsClosed());
}

TEST_F(MenuStrategyAnimatorTest, MissingAnimatorOrStateIsReportedOnceAndDoesNotHoldTheMenu)
{
    struct SCase
    {
        std::shared_ptr<const VelmoEngine::CMenuStrategyBase> Strategy;
        bool WithAnimator;
        std::string Message;
    };
    // The rows cover a menu without an animator and, for each strategy, an animator without
    // states. The complex strategy looks for its opening state first, so that is the name it
    // reports.
    const SCase cases[] = {
        {std::make_shared<CMenuStrategySimpleAnimator>(), false, "Menu Menu1: Na menu není CAnimator"},
        {std::make_shared<CMenuStrategySimpleAnimator>(), true, "Menu Menu2: V animátoru není state Anim"},
        {std::make_shared<CMenuStrategyComplexAnimator>(), true,
         "Menu Menu3: V animátoru není state Opening"},
    };
    std::vector<CRecordingMenu*> menus;
    for (const SCase& c : cases)
    {
        // Ids count up from 1 in row order, which makes the menu names agree with the "Menu1" to
        // "Menu3" in the expected messages.
        CRecordingMenu* menu = MenuWith(c.Strategy, static_cast<int>(menus.size()) + 1);
        EXPECT_EQ(menu->GetValidMessage(), std::nullopt);
        // Validate adds the animator component itself, with no states in it. Skipping the call is
        // what leaves the first menu without one.
        if (c.WithAnimator)
            menu->Validate();
        EXPECT_EQ(menu->GetComponent<CAnimator>() != nullptr, c.WithAnimator);
        menus.push_back(menu);
    }
    Init();
    CLogCapture capture;

    for (size_t i = 0; i < menus.size(); ++i)
    {
        const int id = static_cast<int>(i) + 1;
        // Each menu opens and closes twice without a single frame being stepped, so it must change
        // state within the call. Four transitions per menu still have to yield one message.
        for (int round = 0; round < 2; ++round)
        {
            Open(id);
            EXPECT_EQ(menus[i]->MenuState(), EMenuState::Opened) << cases[i].Message;
            Close(id);
            EXPECT_EQ(menus[i]->MenuState(), EMenuState::Closed) << cases[i].Message;
        }
        EXPECT_EQ(capture.Count(cases[i].Message), 1u);
    }
    // Three menus give three lines in all, so nothing besides the expected messages was logged
    // either.
    EXPECT_EQ(capture.Lines().size(), menus.size());
}

TEST(MenuStrategyAnimatorMessageTest, MissingStateNamesTheState)
{
    // The menus above bring up the names Anim and Opening; this covers the text for the closing
    // state.
    EXPECT_EQ(VelmoEngine::CMenuStrategyWithAnimator::GetAnimatorMissingState("Closing"),
              "V animátoru není state Closing");
}
}  // namespace
}  // namespace PexoraTest
