/*
 * Steps a world by hand to check when the game screen's curtains cover, lift and call back. The
 * timing tests start a show or a hide, advance an exact number of frames, then compare the
 * curtain's position, the camera's culling mask and a shared list into which recorded callbacks
 * write their names. Because that list keeps its order, it shows which callback came first as well
 * as that it ran. The fixture assigns the curtains before it calls Init on the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/interface/screen/game_screen.h"
#include "game/interface/screen/game_screen_block.h"
#include "game/interface/screen/game_screen_transition.h"
#include "game/model/camera/camera_controller.h"
#include "platform/camera/camera.h"
#include "platform/object/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace PexoraTest
{
namespace
{
using Pexora::CGameScreen;
using Pexora::CGameScreenTransition;
using Pexora::EBattleResult;

// Eighth-of-a-second frames: a curtain's half-second run takes exactly four.
constexpr double kFrameSeconds = 0.125;
// 0.5 / 0.125 = 4. The step is a power of two, so adding it up brings no rounding error and the
// fourth frame is exactly the one that ends the run; steps of 0.1 would not offer that.
constexpr int kRunFrames = 4;

// A game screen as its layout builds it: two curtains with a light and a dark image each, a blocker,
// and the game camera whose culling the curtains switch.
class GameScreenTest : public testing::Test
{
protected:
    // Also called by hand for each case of the callback test, to get a fresh hidden curtain. It
    // overwrites the pointers below, but neither empties the world nor clears `calls`; the latter
    // is left to the caller.
    void SetUp() override
    {
        Platform::CObject& root = world.CreateObject("GameScreen");
        screen = root.AddComponent<CGameScreen>();
        screen->transition = MakeCurtain(root, "Transition");
        screen->background = MakeCurtain(root, "Background");
        world.CreateObject("Block", &root).AddComponent<Pexora::CGameScreenBlock>();
        Platform::CObject& rig = world.CreateObject("CameraController");
        camera = rig.AddComponent<Pexora::CCameraController>();
        gameCamera = world.CreateObject("GameCamera", &rig).AddComponent<Platform::CCamera>();
        camera->SetGameCamera(gameCamera);
        Pexora::SGameScreenServices services;
        services.Camera = camera;
        screen->Init(services);
    }

    // Builds a canvas group and a transition on one object, with a "Content" child that serves
    // both as the content and as the rectangle that moves. The light image goes into `transitions`
    // and the dark one into `backgrounds`, which is where the tint checks look for them at index
    // 0.
    CGameScreenTransition* MakeCurtain(Platform::CObject& parent, const char* name)
    {
        Platform::CObject& object = world.CreateObject(name, &parent);
        object.AddComponent<Platform::CCanvasGroup>();
        auto* curtain = object.AddComponent<CGameScreenTransition>();
        Platform::CObject& content = world.CreateObject("Content", &object);
        curtain->content = content.AddComponent<Platform::CRectTransform>();
        curtain->transitionRectTransform = curtain->content;
        curtain->transitions.push_back(
            world.CreateObject("Light", &content).AddComponent<Platform::CImage>());
        curtain->backgrounds.push_back(world.CreateObject("Dark", &content).AddComponent<Platform::CImage>());
        return curtain;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Step(kFrameSeconds);
    }
    // The closure keeps its own copy of the name, since it may run several frames after Record has
    // returned.
    std::function<void()> Record(std::string name)
    {
        return [this, name] { calls.push_back(name); };
    }
    static float Alpha(const CGameScreenTransition& curtain)
    {
        return curtain.GetComponent<Platform::CCanvasGroup>()->Alpha();
    }

    Platform::CWorld world;
    CGameScreen* screen = nullptr;
    Pexora::CCameraController* camera = nullptr;
    Platform::CCamera* gameCamera = nullptr;
    // Names of the callbacks that have run, oldest first.
    std::vector<std::string> calls;
};

TEST_F(GameScreenTest, TransitionCoversInHalfASecondBlockingTapsUntilItHasLifted)
{
    CGameScreenTransition& curtain = *screen->transition;
    EXPECT_FALSE(curtain.IsActive());
    EXPECT_FALSE(screen->IsUiInputBlocked());

    screen->ShowTransition(Record("covered"));
    EXPECT_TRUE(screen->IsUiInputBlocked());
    EXPECT_TRUE(screen->IsProcessing());
    EXPECT_FLOAT_EQ(Alpha(curtain), 1.0f);
    // Covering takes the position from -1 to 0, a quarter per frame: -0.5 after two frames, 0
    // after four. Lifting goes on from 0 towards 1, so three frames of it give 0.75.
    EXPECT_FLOAT_EQ(curtain.Position(), -1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(curtain.Position(), -0.5f);
    // -1 has every bit set, so all layers are still drawn: the curtain covers only part of the
    // view and the world shows beside it.
    EXPECT_EQ(gameCamera->CullingMask(), -1);
    // One more frame makes three, the last one before the end, where the callback must still be
    // waiting.
    Frames(kRunFrames - 3);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"covered"});
    EXPECT_FLOAT_EQ(curtain.Position(), 0.0f);
    EXPECT_EQ(gameCamera->CullingMask(), 0) << "the covered world is not rendered";
    EXPECT_FALSE(screen->IsProcessing());

    screen->HideTransition(Record("lifted"));
    // No frame is stepped before this check, so HideTransition itself has to restore the mask.
    EXPECT_EQ(gameCamera->CullingMask(), -1) << "the world renders from the move-out's first frame";
    Frames(kRunFrames - 1);
    EXPECT_TRUE(screen->IsUiInputBlocked());
    EXPECT_FLOAT_EQ(curtain.Position(), 0.75f);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"covered", "lifted"}));
    EXPECT_FALSE(screen->IsUiInputBlocked());
    EXPECT_FALSE(curtain.IsActive());
    EXPECT_FLOAT_EQ(Alpha(curtain), 0.0f);
    EXPECT_FALSE(screen->IsProcessing());
}

TEST_F(GameScreenTest, BackgroundIsTintedByTheBattleResult)
{
    struct SCase
    {
        EBattleResult Result;
        glm::vec4 Dark;
        glm::vec4 Light;
    };
    // A battle without a result shares the colours of a defeat.
    const SCase cases[] = {
        {EBattleResult::Victory, CGameScreenTransition::Green, CGameScreenTransition::GreenLight},
        {EBattleResult::Draw, CGameScreenTransition::Yellow, CGameScreenTransition::YellowLight},
        {EBattleResult::Defeat, CGameScreenTransition::Red, CGameScreenTransition::RedLight},
        {EBattleResult::None, CGameScreenTransition::Red, CGameScreenTransition::RedLight},
    };
    for (const SCase& c : cases)
    {
        // The colours are checked without stepping a frame, so the tint must be applied within the
        // call. The hide then interrupts the arriving curtain, and a full run of frames brings it
        // to rest before the next case.
        screen->ShowBackground(c.Result, nullptr);
        EXPECT_EQ(screen->background->backgrounds[0]->Color(), c.Dark) << EnumName(c.Result);
        EXPECT_EQ(screen->background->transitions[0]->Color(), c.Light) << EnumName(c.Result);
        EXPECT_EQ(screen->BackgroundResult(), c.Result);
        screen->HideBackground(nullptr);
        Frames(kRunFrames);
    }
    // The table above compares the images with the constants themselves; these two lines pin the
    // numbers behind the green ones, leaving alpha out.
    EXPECT_EQ(glm::vec3(CGameScreenTransition::Green), glm::vec3(0.035f, 0.117f, 0.058f));
    EXPECT_EQ(glm::vec3(CGameScreenTransition::GreenLight), glm::vec3(0.047f, 0.1921f, 0.0901f));
}

// Whoever waits on the background hears back once, whatever state the curtain was found in: a battle's
// end waits on it to open the reward wheel.
TEST_F(GameScreenTest, EveryBackgroundCallbackRunsOnceWhenTheCurtainComesToRest)
{
    enum class EStart
    {
        Hidden,
        MovingIn,
        Shown,
        MovingOut,
    };
    enum class ECall
    {
        Show,
        Hide,
    };
    struct SCase
    {
        const char* Name;
        EStart Start;
        ECall Call;
        int FramesUntilCalled;  // after the second call
        bool ShownAtEnd;
    };
    // Repeating the direction already under way joins that movement: half of the four frames are
    // gone, so two remain. Reversing it starts a full run of four. A curtain already at rest where
    // it is wanted answers inside the call, hence 0.
    const SCase cases[] = {
        {"hide while hidden", EStart::Hidden, ECall::Hide, 0, false},
        {"show while it arrives", EStart::MovingIn, ECall::Show, kRunFrames / 2, true},
        {"show while it is there", EStart::Shown, ECall::Show, 0, true},
        {"hide while it arrives", EStart::MovingIn, ECall::Hide, kRunFrames, false},
        {"hide while it leaves", EStart::MovingOut, ECall::Hide, kRunFrames / 2, false},
        {"show while it leaves", EStart::MovingOut, ECall::Show, kRunFrames, true},
    };
    for (const SCase& c : cases)
    {
        SetUp();
        calls.clear();
        if (c.Start != EStart::Hidden)
        {
            screen->ShowBackground(EBattleResult::Victory, Record("first"));
            Frames(c.Start == EStart::MovingIn ? kRunFrames / 2 : kRunFrames);
        }
        if (c.Start == EStart::MovingOut)
        {
            screen->HideBackground(Record("first"));
            Frames(kRunFrames / 2);
        }
        // Callbacks that ran during the preparation: none for Hidden and MovingIn, one for Shown,
        // and one for MovingOut, whose hide is still pending.
        const size_t before = calls.size();
        if (c.Call == ECall::Show)
            screen->ShowBackground(EBattleResult::Defeat, Record("second"));
        else
            screen->HideBackground(Record("second"));
        // The count is checked ahead of each step, so nothing may run before the last of these
        // frames. That holds for the interrupted "first" callback too: it waits for the curtain to
        // rest rather than running at the interruption. With 0 frames the loop is skipped and the
        // callback must have run already.
        for (int frame = 0; frame < c.FramesUntilCalled; ++frame)
        {
            EXPECT_EQ(calls.size(), before) << c.Name << ", frame " << frame;
            Frames(1);
        }
        ASSERT_FALSE(calls.empty()) << c.Name;
        EXPECT_EQ(calls.back(), "second") << c.Name;
        // MovingOut records "first" twice, once for its show and once for its hide; Hidden records
        // none.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "first"), c.Start == EStart::Hidden      ? 0
                                                                   : c.Start == EStart::MovingOut ? 2
                                                                                                  : 1)
            << c.Name << ": the interrupted callback is kept";
        Frames(kRunFrames * 2);
        EXPECT_EQ(calls.back(), "second") << c.Name << ": nothing is called twice";
        EXPECT_EQ(screen->IsBackgroundShown(), c.ShownAtEnd) << c.Name;
        EXPECT_FALSE(screen->IsProcessing()) << c.Name;
    }
}

TEST_F(GameScreenTest, AnInterruptedTransitionStillCallsBackBeforeTheNewOne)
{
    screen->ShowTransition(Record("covered"));
    Frames(kRunFrames / 2);
    // The curtain stands at -0.5 here. It does not turn round from there but jumps to 0 and takes
    // the full four frames out; by then both callbacks have run, in the order they were requested.
    screen->HideTransition(Record("lifted"));
    EXPECT_FLOAT_EQ(screen->transition->Position(), 0.0f) << "the new movement starts from its own start";
    Frames(kRunFrames);
    EXPECT_EQ(calls, (std::vector<std::string>{"covered", "lifted"}));
    EXPECT_FALSE(screen->IsUiInputBlocked());
    EXPECT_FALSE(screen->IsCovered());
}

TEST_F(GameScreenTest, LoadingRunsItsActionWhileCoveredAndEndsHidden)
{
    // One call drives the whole cycle: four frames in, the action once covered, four frames out,
    // then the final callback. The curtain still counts as covering right after the action has
    // run.
    screen->ShowLoading(EBattleResult::Victory, Record("loading"), Record("done"));
    Frames(kRunFrames);
    EXPECT_EQ(calls, std::vector<std::string>{"loading"});
    EXPECT_TRUE(screen->IsCovered());
    Frames(kRunFrames);
    EXPECT_EQ(calls, (std::vector<std::string>{"loading", "done"}));
    EXPECT_FALSE(screen->IsCovered());
    EXPECT_EQ(screen->transition->transitions[0]->Color(), CGameScreenTransition::GreenLight);
}

// No frame is stepped, so the blocker has to change within the BlockUiInput call. It is looked up
// through the world because the fixture keeps no pointer to it.
TEST_F(GameScreenTest, BlockerFollowsTheInputBlock)
{
    Pexora::CGameScreenBlock* block = world.FindObjectOfType<Pexora::CGameScreenBlock>(true);
    EXPECT_FALSE(block->IsBlocking());
    screen->BlockUiInput(true);
    EXPECT_TRUE(block->IsBlocking());
    screen->BlockUiInput(false);
    EXPECT_FALSE(block->IsBlocking());
}
}  // namespace
}  // namespace PexoraTest
