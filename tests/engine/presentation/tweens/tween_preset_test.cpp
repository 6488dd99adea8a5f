/*
 * Plays tween presets through a CTweener in quarter-second frames and compares the object's place,
 * scale, angle or image colour with values worked out by hand. A preset is either handed to
 * Tween(), which starts it at the call, or stored in the tweener's tween field, which waits for a
 * frame or an activation. Several tests then stop, pause, replace or deactivate it and check which
 * earlier state the object returns to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/presentation/tweens/color_tween.h"
#include "engine/presentation/tweens/move_tween.h"
#include "engine/presentation/tweens/rotate_tween.h"
#include "engine/presentation/tweens/rotate_tween_one_dimensional.h"
#include "engine/presentation/tweens/scale_tween.h"
#include "engine/presentation/tweens/tweener.h"
#include "platform/ui/image.h"
#include "tests/common/log_capture.h"
#include "tests/engine/presentation/menus/menu_test_support.h"

namespace PexoraTest
{
namespace
{
using VelmoEngine::CTweener;

MATCHER_P(Near, expected, "")
{
    return glm::all(glm::lessThan(glm::abs(arg - expected), glm::vec3(1e-4f)));
}

// Quarter-second frames, exact in binary.
constexpr double kQuarter = 0.25;

class TweenPresetTest : public MenuFixture
{
protected:
    // A tweener on a fresh object at a position, not playing anything yet.
    CTweener* MakeTweener(const glm::vec3& position = glm::vec3(0.0f), Platform::CObject* parent = nullptr)
    {
        Platform::CObject& object = world.CreateObject("Tweened", parent);
        object.Transform().SetLocalPosition(position);
        return object.AddComponent<CTweener>();
    }
    void Quarters(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Step(kQuarter);
    }
    // Builds a one-second move whose ends are offsets from the object's place at the start, not
    // positions. Equal ends give a preset that just holds the object at that offset.
    static std::shared_ptr<VelmoEngine::CMoveTween> Move(glm::vec3 from, glm::vec3 to, int repeatCount = -1)
    {
        auto move = std::make_shared<VelmoEngine::CMoveTween>();
        move->startPositionOffset = from;
        move->endPositionOffset = to;
        move->repeatCount = repeatCount;
        move->timeSeconds = 1.0f;
        return move;
    }
    static glm::vec3 Position(const CTweener& tweener)
    {
        return tweener.Target().Transform().LocalPosition();
    }
    // The Euler z angle comes out within -180 to 180 degrees, so whole turns vanish and 450
    // degrees reads as 90.
    static float ZDegrees(const CTweener& tweener)
    {
        return glm::degrees(glm::eulerAngles(tweener.Target().Transform().LocalRotation())).z;
    }
};

// Offsets count from y = 5, so the start is 5 + 10 = 15 before a frame has run. Half a second
// gives 5 + 15 = 20 and three quarters give 5 + 17.5 = 22.5: the progress is linear.
TEST_F(TweenPresetTest, MoveJumpsToItsStartOffsetMovesAndStopPutsTheObjectBack)
{
    CTweener* tweener = MakeTweener({5.0f, 5.0f, 0.0f});
    tweener->Tween(Move({0, 10, 0}, {0, 20, 0}), {});
    EXPECT_THAT(Position(*tweener), Near(glm::vec3(5, 15, 0)));
    EXPECT_TRUE(tweener->IsTweening());

    Quarters(2);
    EXPECT_THAT(Position(*tweener), Near(glm::vec3(5, 20, 0)));
    Quarters(1);
    EXPECT_THAT(Position(*tweener), Near(glm::vec3(5, 22.5f, 0)));

    tweener->Stop();
    EXPECT_THAT(Position(*tweener), Near(glm::vec3(5, 5, 0)));
    EXPECT_FALSE(tweener->IsTweening());
    Quarters(2);
    EXPECT_THAT(Position(*tweener), Near(glm::vec3(5, 5, 0)));
}

// One count is a run forward and a run back of 0.5 s each, so three counts last 3 s, or twelve
// quarters, and end at the starting scale.
TEST_F(TweenPresetTest, PingPongRunsForwardAndBackEachCountAndThenCompletes)
{
    auto scale = std::make_shared<VelmoEngine::CScaleTween>();
    scale->endScale = glm::vec3(2.0f);
    scale->timeSeconds = 0.5f;
    scale->repeatCount = 3;
    scale->pingPong = true;
    CTweener* tweener = MakeTweener();
    int completions = 0;
    tweener->Tween(scale, [&] { ++completions; });

    Quarters(2);
    EXPECT_THAT(tweener->Target().Transform().LocalScale(), Near(glm::vec3(2.0f)));
    Quarters(2);
    EXPECT_THAT(tweener->Target().Transform().LocalScale(), Near(glm::vec3(1.0f)));
    // This makes eleven quarters, halfway through the last run back, so completion is still one
    // frame away.
    Quarters(7);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tweener->IsTweening());
    Quarters(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweener->IsTweening());
    EXPECT_THAT(tweener->Target().Transform().LocalScale(), Near(glm::vec3(1.0f)));
}

// endScale multiplies the scale found at the start: 2.0 * 1.2 = 2.4. With resetOnEnd off that
// result stays, even after twice the preset's length.
TEST_F(TweenPresetTest, ScaleIsAFactorOfTheScaleAtTheStart)
{
    auto scale = std::make_shared<VelmoEngine::CScaleTween>();
    scale->endScale = glm::vec3(1.2f);
    scale->timeSeconds = 0.5f;
    scale->repeatCount = 1;
    scale->resetOnEnd = false;
    CTweener* tweener = MakeTweener();
    tweener->Target().Transform().SetLocalScale(glm::vec3(2.0f));
    tweener->Tween(scale, {});
    Quarters(4);
    EXPECT_THAT(tweener->Target().Transform().LocalScale(), Near(glm::vec3(2.4f)));
}

// A quarter second turns the object by 90 degrees. Eight more quarters are two full turns and read
// as 90 again, so the spin goes on past timeSeconds. Stop() leaves the angle, unlike the move
// preset.
TEST_F(TweenPresetTest, OneDimensionalRotationSpinsForEverOnTheGameClockAndKeepsItsAngle)
{
    auto spin = std::make_shared<VelmoEngine::CRotateTweenOneDimensional>();
    spin->rotationSpeed = {0.0f, 0.0f, 360.0f};
    spin->timeSeconds = 1.0f;
    CTweener* tweener = MakeTweener();
    tweener->Tween(spin, {});
    Quarters(1);
    EXPECT_NEAR(ZDegrees(*tweener), 90.0f, 1e-3f);
    Quarters(8);
    EXPECT_NEAR(ZDegrees(*tweener), 90.0f, 1e-3f);
    EXPECT_TRUE(tweener->IsTweening());

    // The world still steps while the game clock stands; a spin on unscaled time would reach 180
    // here.
    world.Clock().SetTimeScale(0.0);
    Quarters(1);
    EXPECT_NEAR(ZDegrees(*tweener), 90.0f, 1e-3f);
    world.Clock().SetTimeScale(1.0);

    tweener->Stop();
    EXPECT_NEAR(ZDegrees(*tweener), 90.0f, 1e-3f);
    EXPECT_FALSE(tweener->IsTweening());
}

// The angles are absolute: it starts at 10, not at -30 + 10. At half the time the ease gives 1 -
// 0.5 * 0.5 = 0.75, and 10 + 0.75 * 80 = 70. Stop() returns to -30.
TEST_F(TweenPresetTest, RotationTurnsTheShortestWayAndResetsWhenStopped)
{
    auto rotate = std::make_shared<VelmoEngine::CRotateTween>();
    rotate->startRotation = {0.0f, 0.0f, 10.0f};
    rotate->endRotation = {0.0f, 0.0f, 90.0f};
    rotate->timeSeconds = 0.5f;
    CTweener* tweener = MakeTweener();
    tweener->Target().Transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 0, -30))));
    tweener->Tween(rotate, {});
    EXPECT_NEAR(ZDegrees(*tweener), 10.0f, 1e-3f);
    // Half the time with the library's default ease, out-quadratic: three quarters of the way.
    Quarters(1);
    EXPECT_NEAR(ZDegrees(*tweener), 70.0f, 1e-3f);

    tweener->Stop();
    EXPECT_NEAR(ZDegrees(*tweener), -30.0f, 1e-3f);
}

// A time scale of zero must not hold this preset back: 0.25 s of 0.5 s mixes red and blue in
// halves. Stop() restores the image's own grey, not startColor.
TEST_F(TweenPresetTest, ColourTweenTintsTheImageOnItsObjectOnTheRealClock)
{
    auto color = std::make_shared<VelmoEngine::CColorTween>();
    color->startColor = {1, 0, 0, 1};
    color->endColor = {0, 0, 1, 1};
    color->timeSeconds = 0.5f;
    CTweener* tweener = MakeTweener();
    auto* image = tweener->Object().AddComponent<Platform::CImage>();
    image->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    world.Clock().SetTimeScale(0.0);

    tweener->Tween(color, {});
    EXPECT_EQ(image->Color(), glm::vec4(1, 0, 0, 1));
    Quarters(1);
    EXPECT_FLOAT_EQ(image->Color().r, 0.5f);
    EXPECT_FLOAT_EQ(image->Color().b, 0.5f);
    tweener->Stop();
    EXPECT_EQ(image->Color(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));

    // Without an image there is nothing to tint.
    CLogCapture capture;
    // MakeTweener() names each object Tweened, hence the name in the expected message.
    CTweener* bare = MakeTweener();
    bare->Tween(color, {});
    EXPECT_TRUE(capture.Contains("Colour tween on Tweened has no image to tint"));
}

// The first move has reached x = 1 + 7.5 = 8.5 when it is replaced. It must be reset before the
// second reads its base, or the new offsets would count from 8.5.
TEST_F(TweenPresetTest, PlayingAnotherPresetStopsAndResetsTheFirst)
{
    CTweener* tweener = MakeTweener({1.0f, 0.0f, 0.0f});
    int firstCompletions = 0;
    tweener->Tween(Move({0, 0, 0}, {10, 0, 0}), [&] { ++firstCompletions; });
    Quarters(3);
    ASSERT_GT(Position(*tweener).x, 1.0f);

    tweener->Tween(Move({0, 5, 0}, {0, 5, 0}), {});
    EXPECT_THAT(Position(*tweener), Near(glm::vec3(1, 5, 0)));
    Quarters(3);
    EXPECT_THAT(Position(*tweener), Near(glm::vec3(1, 5, 0)));
    EXPECT_EQ(firstCompletions, 0);
}

// The first frame only puts the object at the start offset, y = 1, and does not advance the
// preset. A later activation starts it at once, without waiting for a frame.
TEST_F(TweenPresetTest, OwnPresetStartsOnItsFirstFrameAndOnEveryActivation)
{
    CTweener* tweener = MakeTweener({0.0f, 0.0f, 0.0f});
    tweener->tween = Move({0, 1, 0}, {0, 2, 0});
    EXPECT_FALSE(tweener->IsTweening());
    Quarters(1);
    EXPECT_TRUE(tweener->IsTweening());
    EXPECT_THAT(Position(*tweener), Near(glm::vec3(0, 1, 0)));

    Quarters(2);
    tweener->Object().SetActive(false);
    EXPECT_FALSE(tweener->IsTweening());
    EXPECT_THAT(Position(*tweener), Near(glm::vec3(0, 0, 0)));
    tweener->Object().SetActive(true);
    EXPECT_TRUE(tweener->IsTweening());
    EXPECT_THAT(Position(*tweener), Near(glm::vec3(0, 1, 0)));

    CTweener* manual = MakeTweener();
    manual->autoActive = false;
    manual->tween = Move({0, 1, 0}, {0, 2, 0});
    Quarters(1);
    EXPECT_FALSE(manual->IsTweening());
}

// Closing the menu leaves the object where it is, whereas deactivation would put it back. One
// quarter after reopening adds 4 * 0.25 = 1 to the paused place.
TEST_F(TweenPresetTest, ClosingItsMenuPausesThePresetAndReopeningResumesIt)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Menu");
    CTweener* tweener = MakeTweener({0.0f, 0.0f, 0.0f}, &menu->Object());
    tweener->tween = Move({0, 0, 0}, {0, 4, 0});
    manager->Init();
    Open(1);
    Quarters(3);
    manager->CloseMenu(1);
    const glm::vec3 paused = Position(*tweener);
    ASSERT_GT(paused.y, 0.0f);
    EXPECT_FALSE(tweener->IsTweening());

    Quarters(2);
    EXPECT_THAT(Position(*tweener), Near(paused));
    Open(1);
    EXPECT_TRUE(tweener->IsTweening());
    Quarters(1);
    EXPECT_THAT(Position(*tweener), Near(paused + glm::vec3(0, 1, 0)));
}

// The first frame only starts the preset, so the pause comes at y = 2. Without the reset, 2 would
// become the new base and the last check would find 4.
TEST_F(TweenPresetTest, APausedPresetIsPutBackWhenItsObjectIsDeactivatedSoItNeverDrifts)
{
    CTweener* tweener = MakeTweener({0.0f, 0.0f, 0.0f});
    tweener->tween = Move({0, 0, 0}, {0, 4, 0});
    Quarters(3);
    tweener->SetPause(true);
    ASSERT_GT(Position(*tweener).y, 0.0f);

    tweener->Object().SetActive(false);
    EXPECT_THAT(Position(*tweener), Near(glm::vec3(0, 0, 0)));
    tweener->Object().SetActive(true);
    Quarters(2);
    // Started again from its true place, not from where it was paused.
    EXPECT_THAT(Position(*tweener), Near(glm::vec3(0, 2, 0)));
}

// Tween() starts at the call, so the pause comes at y = 3. Offsets counted from there would give
// (1, 3, 0).
TEST_F(TweenPresetTest, APausedPresetIsPutBackWhenAnotherPlays)
{
    CTweener* tweener = MakeTweener({0.0f, 0.0f, 0.0f});
    tweener->Tween(Move({0, 0, 0}, {0, 4, 0}), {});
    Quarters(3);
    tweener->SetPause(true);
    ASSERT_GT(Position(*tweener).y, 0.0f);

    tweener->Tween(Move({1, 0, 0}, {1, 0, 0}), {});
    EXPECT_THAT(Position(*tweener), Near(glm::vec3(1, 0, 0)));
    Quarters(3);
    EXPECT_THAT(Position(*tweener), Near(glm::vec3(1, 0, 0)));
}
}  // namespace
}  // namespace PexoraTest
