/*
 * Drives the input controller, the scene clicks and the back key through a scripted source, one
 * frame at a time. A test queues presses, touches or moves on the rig's source, calls rig.Step()
 * to run the frame that picks them up, then reads key states, the press log or a handler's
 * counters. The scene-click fixture extends the plain input fixture with a unit in front of the
 * camera and fake interface elements. The escape tests build their own rigs and also reset the
 * process-wide device, whose count of background requests they read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/input/collision_handler.h"
#include "game/model/input/escape_controller.h"
#include "game/model/input/escape_handler.h"
#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "tests/common/allocation_counter.h"
#include "tests/game/model/input/input_test_rig.h"

namespace
{
using namespace Pexora;
using PexoraTest::CInputRig;

// The middle of the rig's 500 by 1000 screen; it normalises to (0.5, 0.5), and the ray through it
// runs straight along the camera's +z axis.
constexpr glm::vec2 kCentre{250, 500};

class InputControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.Init();
        // The listener is keyed by the fixture's address, which lets a test remove it later with
        // Key(this) and no copy of the lambda.
        rig.input->AddKeyListener(EInputKey::LeftMouseButton,
                                  VelmoEngine::CAction<EInputKeyState>::Keyed(
                                      this, [this](EInputKeyState state) { presses.push_back(state); }));
    }

    CInputRig rig;
    std::vector<EInputKeyState> presses;
};

TEST_F(InputControllerTest, KeyStatesFollowThePressAndReleaseFrames)
{
    rig.source.PressButton(0, kCentre);
    rig.Step();
    EXPECT_TRUE(rig.input->IsInputKeyDown(EInputKey::LeftMouseButton));
    EXPECT_FALSE(rig.input->IsInputKeyPressed(EInputKey::LeftMouseButton)) << "not in the press frame itself";
    // While the button is held there is no release frame yet, and kHeldFrame stands in its place.
    EXPECT_EQ(rig.input->GetInputKey(EInputKey::LeftMouseButton).CapturedFrameUp(), CInputKey::kHeldFrame);

    // Three held frames show that Pressed lasts as long as the button stays down, while Down was
    // true for the first frame only.
    for (int frame = 0; frame < 3; ++frame)
    {
        rig.Step();
        EXPECT_FALSE(rig.input->IsInputKeyDown(EInputKey::LeftMouseButton));
        EXPECT_TRUE(rig.input->IsInputKeyPressed(EInputKey::LeftMouseButton));
    }

    rig.source.ReleaseButton(0, kCentre);
    rig.Step();
    EXPECT_TRUE(rig.input->IsInputKeyUp(EInputKey::LeftMouseButton));
    EXPECT_FALSE(rig.input->IsInputKeyPressed(EInputKey::LeftMouseButton));
    EXPECT_EQ(rig.input->GetInputKey(EInputKey::LeftMouseButton).CapturedFrameDown(), 0);
    rig.Step();
    EXPECT_FALSE(rig.input->IsInputKeyUp(EInputKey::LeftMouseButton));
    // The held frames add no entry: the listener hears the two transitions, not the state of each
    // frame.
    EXPECT_EQ(presses, (std::vector<EInputKeyState>{EInputKeyState::Down, EInputKeyState::Up}));
}

TEST_F(InputControllerTest, PressAndReleaseInOneFrameRaiseDownThenUp)
{
    rig.source.PressButton(0, kCentre);
    rig.source.ReleaseButton(0, kCentre);
    rig.Step();
    EXPECT_EQ(presses, (std::vector<EInputKeyState>{EInputKeyState::Down, EInputKeyState::Up}));
    // The key ends the frame as Up, so WentDownThisFrame is what still tells of the press, and the
    // next step clears it.
    EXPECT_TRUE(rig.input->IsInputKeyUp(EInputKey::LeftMouseButton));
    EXPECT_FALSE(rig.input->IsInputKeyPressed(EInputKey::LeftMouseButton));
    EXPECT_TRUE(rig.input->WentDownThisFrame(EInputKey::LeftMouseButton));
    rig.Step();
    EXPECT_FALSE(rig.input->WentDownThisFrame(EInputKey::LeftMouseButton));
}

TEST_F(InputControllerTest, PlatformButtonsMapToTheirKeys)
{
    // The array index is the platform's button number: 0 is left, 1 is right, 2 is middle.
    const EInputKey keys[] = {EInputKey::LeftMouseButton, EInputKey::RightMouseButton,
                              EInputKey::MiddleMouseButton};
    for (int button = 0; button < 3; ++button)
    {
        rig.source.PressButton(button, kCentre);
        rig.Step();
        // All three keys are checked for each button, so one that also set a neighbour's key would
        // fail.
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(rig.input->IsInputKeyDown(keys[other]), other == button) << button << " " << other;
        rig.source.ReleaseButton(button, kCentre);
        rig.Step();
    }
}

TEST_F(InputControllerTest, RemovedListenersHearNothing)
{
    rig.input->RemoveKeyListener(EInputKey::LeftMouseButton, VelmoEngine::CAction<EInputKeyState>::Key(this));
    rig.source.PressButton(0, kCentre);
    rig.Step();
    EXPECT_TRUE(presses.empty());
}

TEST_F(InputControllerTest, PointerFollowsTheMouseUntilTwoFingersTouch)
{
    rig.source.MovePointer({100, 200});
    rig.source.TouchDown(1, {100, 200});
    rig.Step();
    EXPECT_EQ(rig.input->PointerPosition(), glm::vec2(100, 200));
    // Each axis is divided by its own screen extent: 100 / 500 and 200 / 1000 both give 0.2.
    EXPECT_EQ(rig.input->PointerPositionNormalized(), glm::vec2(0.2f, 0.2f));

    // With two fingers down the position comes from the first touch, (50, 60) after its move, and
    // neither from the second finger at (400, 900) nor from the mouse, last placed at (100, 200).
    rig.source.TouchDown(2, {400, 900});
    rig.source.TouchMove(1, {50, 60});
    rig.Step();
    EXPECT_EQ(rig.input->PointerPosition(), glm::vec2(50, 60)) << "the first finger";

    // A screen without size must give (0, 0), since dividing 50 or 60 by zero would give infinity.
    // The new size counts at once, without a step.
    rig.source.SetScreenSize({0, 0});
    EXPECT_EQ(rig.input->PointerPositionNormalized(), glm::vec2(0.0f));
}

TEST_F(InputControllerTest, PointerCollisionWithScreenRectangles)
{
    rig.source.MovePointer({100, 200});
    rig.Step();
    EXPECT_TRUE(rig.input->IsPointerCollision({{50, 150}, {100, 250}})) << "edges count";
    EXPECT_FALSE(rig.input->IsPointerCollision({{101, 150}, {300, 250}}));
    EXPECT_TRUE(CInputController::IsPointCollision({{0, 0}, {10, 10}}, {5, 5}));
}

// Counts the calls it gets, and which handler slot saw them.
class CRecordingHandler : public Platform::CComponent, public ICollisionHandler
{
public:
    void OnPointerClick() override { ++Clicks; }
    void OnPointerHold() override { ++Holds; }
    int Clicks = 0;
    int Holds = 0;
};

// The button from (0, 0) to (100, 100) is on the UI layer. The decoration from (200, 450) to (300,
// 550) covers the unit at the screen centre but is not put on that layer.
class SceneClickTest : public InputControllerTest
{
protected:
    void SetUp() override
    {
        // This override hides the base SetUp, so it has to be called for the rig to be initialised
        // and the press listener added.
        InputControllerTest::SetUp();
        // A unit straight ahead of the camera, under the screen centre.
        Platform::CObject& unit = rig.world.CreateObject("Unit");
        unit.Transform().SetPosition({0, 0, 10});
        // Two handlers on one object tell a click sent to every handler from one sent to the first
        // found.
        first = unit.AddComponent<CRecordingHandler>();
        second = unit.AddComponent<CRecordingHandler>();
        unitCollider.SetOwner(&unit);
        unitCollider.SetBox({0, 0, 0}, {2, 2, 2});
        unitCollider.SetLayer(CLayer::Grid);
        // Tests later change the collider's layer and its owner's position without adding it
        // again, so the ray test has to work on current values.
        rig.physics.Add(unitCollider);
        Platform::CObject& button = rig.world.CreateObject("Button");
        button.SetLayer(CLayer::UI);
        rig.ui.Elements.push_back({{{0, 0}, {100, 100}}, &button});
        Platform::CObject& decoration = rig.world.CreateObject("Decoration");
        rig.ui.Elements.push_back({{{200, 450}, {300, 550}}, &decoration});  // over the unit
    }

    // Press and release fall into the same frame, so a single step handles both.
    void Tap(glm::vec2 at)
    {
        rig.source.PressButton(0, at);
        rig.source.ReleaseButton(0, at);
        rig.Step();
    }

    CRecordingHandler* first = nullptr;
    CRecordingHandler* second = nullptr;
    Platform::CCollider unitCollider;
};

TEST_F(SceneClickTest, APressClicksEveryHandlerOfTheHitObjectAtOnce)
{
    rig.source.PressButton(0, kCentre);
    rig.Step();
    EXPECT_EQ(first->Clicks, 1) << "without waiting for the release";
    EXPECT_EQ(second->Clicks, 1);
    EXPECT_EQ(first->Holds, 0);
    EXPECT_EQ(rig.collision->LastPointerPosition(), glm::vec3(0.5f, 0.5f, 0.0f));

    // One held frame and then the release frame; the count must not move in either.
    rig.Step();
    rig.source.ReleaseButton(0, kCentre);
    rig.Step();
    EXPECT_EQ(first->Clicks, 1) << "holding and releasing send nothing more";
}

TEST_F(SceneClickTest, ATapWithinOneFrameStillClicks)
{
    Tap(kCentre);
    EXPECT_EQ(first->Clicks, 1);
}

TEST_F(SceneClickTest, OnlyUiLayerElementsKeepTheTapFromTheScene)
{
    Tap(kCentre);
    EXPECT_EQ(first->Clicks, 1) << "an element off the UI layer does not count";
    Platform::CObject& popup = rig.world.CreateObject("Popup");
    popup.SetLayer(CLayer::UI);
    // This element fills the whole screen and is on the UI layer, so the second tap stops at it
    // and the count stays at 1 from the first.
    rig.ui.Elements.push_back({{{0, 0}, {500, 1000}}, &popup});
    Tap(kCentre);
    EXPECT_EQ(first->Clicks, 1) << "a popup over the unit";
}

TEST_F(SceneClickTest, OnlyInteractableObjectsWithinReachAreClicked)
{
    struct SCase
    {
        const char* Name;
        int Layer;
        float Distance;
        int Clicks;
    };
    // Distance places the unit's position, but the ray meets the near face of its box earlier. At
    // 402 the whole box is out of reach.
    const SCase cases[] = {
        {"on the interactable layer", CLayer::Grid, 10.0f, 1},
        {"a unit's own layer is not interactable", CLayer::Unit, 10.0f, 0},
        {"just within 400 units", CLayer::Grid, 399.5f, 1},
        {"beyond 400 units", CLayer::Grid, 402.0f, 0},
    };
    for (const SCase& c : cases)
    {
        // The cases share one unit, so the count starts again at zero for each tap.
        first->Clicks = 0;
        unitCollider.SetLayer(c.Layer);
        unitCollider.Owner()->Transform().SetPosition({0, 0, c.Distance});
        Tap(kCentre);
        EXPECT_EQ(first->Clicks, c.Clicks) << c.Name;
    }
}

TEST_F(SceneClickTest, TwoFingersSendNoSceneClick)
{
    // Neither finger is lifted before the tap, so the zero covers the touches themselves as well
    // as a press made while both are down.
    rig.source.TouchDown(1, kCentre);
    rig.source.TouchDown(2, kCentre);
    rig.Step();
    Tap(kCentre);
    EXPECT_EQ(first->Clicks, 0);
}

TEST_F(SceneClickTest, HoldReachesTheHoldSlotWhenAsked)
{
    // No button is pressed, so the explicit TestCollision call is the only thing that can reach a
    // handler.
    rig.source.MovePointer(kCentre);
    rig.Step();
    rig.collision->TestCollision(ECollisionState::Hold);
    EXPECT_EQ(first->Holds, 1);
    EXPECT_EQ(first->Clicks, 0);
}

TEST_F(SceneClickTest, PressingAndTappingAllocateNothingOnceWarm)
{
    // Runs the same taps as the measured loop, so that buffers growing on first use have their
    // size before counting starts. The centre reaches the unit, while (50, 50) lands on the button
    // and takes the blocked path.
    for (int i = 0; i < 3; ++i)
    {
        Tap(kCentre);
        Tap({50, 50});
    }
    // The press log must not grow while counting: 12 entries from the warm-up and 40 from the 20
    // measured taps make 52, below 100.
    presses.reserve(100);
    // Created after the reserve, so that allocation is not counted.
    const PexoraTest::CAllocationCounter counter;
    for (int i = 0; i < 10; ++i)
    {
        Tap(kCentre);
        Tap({50, 50});
        rig.source.MovePointer({60, 70});
        rig.Step();
    }
    EXPECT_EQ(counter.Count(), 0u);
}

// Takes the key or lets it pass, and logs that it was asked.
class CFakeEscapeHandler : public IEscapeHandler
{
public:
    CFakeEscapeHandler(std::string name, bool takes, std::vector<std::string>& log)
        : m_name(std::move(name)), m_takes(takes), m_log(log)
    {
    }
    bool ProcessEscape() override
    {
        m_log.push_back(m_name);
        return m_takes;
    }

private:
    std::string m_name;
    bool m_takes;
    // Shared by reference between handlers, so its order is the order of asking. It has to outlive
    // them.
    std::vector<std::string>& m_log;
};

class EscapeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The device is one object for the whole process, so its request count would otherwise
        // carry over from an earlier test.
        Platform::CDevice::Get().Reset();
        rig.Init();
        escape = rig.world.CreateObject("Escape").AddComponent<CEscapeController>();
        escape->Init(*rig.input);
    }
    void TearDown() override { Platform::CDevice::Get().Reset(); }

    void PressBack()
    {
        rig.source.PressBack();
        rig.Step();
        rig.source.ReleaseBack();
        rig.Step();
    }
    int Minimised() const { return Platform::CDevice::Get().BackgroundRequests(); }

    CInputRig rig;
    CEscapeController* escape = nullptr;
    std::vector<std::string> asked;
};

TEST_F(EscapeTest, WithNoHandlerTheGameGoesToTheBackgroundOnTheReleaseAndNeverQuits)
{
    rig.source.PressBack();
    rig.Step();
    EXPECT_EQ(Minimised(), 0) << "the press alone does nothing";
    rig.source.ReleaseBack();
    rig.Step();
    EXPECT_EQ(Minimised(), 1);
    EXPECT_FALSE(rig.world.IsQuitting());
}

TEST(Escape, HandlersAreAskedInOrderUntilOneTakesTheKey)
{
    Platform::CDevice::Get().Reset();
    struct SCase
    {
        const char* Name;
        std::vector<bool> Takes;
        std::vector<std::string> Asked;
        int Minimised;
    };
    const SCase cases[] = {
        {"a menu closes", {true, true}, {"h0"}, 0},
        {"the second takes it", {false, true}, {"h0", "h1"}, 0},
        {"nobody takes it", {false, false}, {"h0", "h1"}, 1},
    };
    for (const SCase& c : cases)
    {
        // A new rig brings a new controller with no handlers left from the case before. The device
        // is shared by the cases, hence the count taken before and after.
        CInputRig caseRig;
        caseRig.Init();
        CEscapeController* controller =
            caseRig.world.CreateObject("Escape").AddComponent<CEscapeController>();
        controller->Init(*caseRig.input);
        std::vector<std::string> log;
        std::vector<CFakeEscapeHandler> handlers;
        handlers.reserve(c.Takes.size());
        for (size_t i = 0; i < c.Takes.size(); ++i)
            handlers.emplace_back("h" + std::to_string(i), c.Takes[i], log);
        // Addresses are handed over only once all handlers exist. Had the vector reallocated in
        // between, the earlier pointers would dangle.
        for (CFakeEscapeHandler& handler : handlers)
            controller->SetActiveEscapeHandler(&handler);
        const int before = Platform::CDevice::Get().BackgroundRequests();
        // A release without a press is enough, because the handlers are asked when the key goes
        // up.
        caseRig.source.ReleaseBack();
        caseRig.Step();
        EXPECT_EQ(log, c.Asked) << c.Name;
        EXPECT_EQ(Platform::CDevice::Get().BackgroundRequests() - before, c.Minimised) << c.Name;
    }
    Platform::CDevice::Get().Reset();
}

TEST_F(EscapeTest, RegisteringAHandlerAgainMovesItToTheEnd)
{
    CFakeEscapeHandler first("first", false, asked);
    CFakeEscapeHandler second("second", false, asked);
    escape->SetActiveEscapeHandler(&first);
    escape->SetActiveEscapeHandler(&second);
    // A second entry for the same handler would log first, second, first; moving it gives second,
    // first.
    escape->SetActiveEscapeHandler(&first);
    PressBack();
    EXPECT_EQ(asked, (std::vector<std::string>{"second", "first"}));
}

TEST_F(EscapeTest, ATornDownControllerNoLongerListens)
{
    rig.world.Destroy(&escape->Object());
    rig.Step();
    PressBack();
    EXPECT_EQ(Minimised(), 0);
    // Shows that the controller took its own listener off the key, so no callback to a destroyed
    // component is left behind.
    EXPECT_EQ(rig.input->GetInputKey(EInputKey::Escape).OnPress.ListenerCount(), 0u);
}
}  // namespace
