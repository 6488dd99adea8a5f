/*
 * Steps tweens through a test world frame by frame and checks the values they write, the time they
 * report and the callbacks they raise. A test makes a tween with ValueTo, which animates the
 * fixture's value, or with tweens.To and accessors of its own, and then runs Frames. A Frames step
 * without a second argument counts as a quarter second, so the expected numbers follow from
 * quarters of the duration. Record appends names to events where the order of callbacks matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/tween/curve.h"
#include "tests/common/log_capture.h"
#include "tests/platform/tween/tween_fixture.h"

namespace
{
using PexoraTest::TweenTest;
using Platform::CTweenHandle;
using Platform::EEase;
using Platform::ELoopType;

TEST_F(TweenTest, MovesFromTheValueAtItsStartToTheEndThenKillsItself)
{
    value = 2.0f;
    const CTweenHandle tween = ValueTo(10.0f, 1.0f);
    EXPECT_TRUE(tween.IsPlaying());
    Frames(1);
    // A quarter of the way from 2 to 10: 2 + 8 * 0.25 = 4.
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsCountingInTheNextOne)
{
    CTweenHandle tween;
    world.AddPhaseHandler(Platform::EFramePhase::Input,
                          [&]
                          {
                              // The handler runs in each frame's input phase, and an empty handle
                              // tests false, so only the first frame makes a tween. That frame's
                              // own quarter second must not count towards it.
                              if (!tween)
                                  tween = ValueTo(1.0f, 1.0f);
                          });
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, DelayPassesBeforeTheStartValueIsRead)
{
    // Half a second of delay takes two frames. The second one raises the start callback and reads
    // the start value 2, so the next frame gives 2 + (4 - 2) * 0.25 = 2.5.
    ValueTo(4.0f, 1.0f).SetDelay(0.5f).OnStart(Record("start"));
    Frames(1);
    EXPECT_TRUE(events.empty());
    value = 2.0f;  // changed while the tween waits: it starts from here
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(value, 2.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, LoopTypesRestartGoBackOrCarryOn)
{
    struct SCase
    {
        ELoopType Type;
        std::vector<float> Values;  // after each quarter second, two loops of one second from 0 to 4
    };
    // The end of the first loop already belongs to the second: Restart shows 0 there and not 4,
    // and Incremental carries on from 4. Only the very last step shows the end of a loop.
    const SCase cases[] = {
        {ELoopType::Restart, {1, 2, 3, 0, 1, 2, 3, 4}},
        {ELoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0}},
        {ELoopType::Incremental, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.Type));
        // The tween starts from whatever value holds, and the case before leaves 4, 0 or 8 there.
        value = 0.0f;
        int steps = 0;
        bool complete = false;
        const CTweenHandle tween = ValueTo(4.0f, 1.0f)
                                       .SetLoops(2, c.Type)
                                       .OnStepComplete([&] { ++steps; })
                                       .OnComplete([&] { complete = true; });
        // By default the duration covers all loops; false asks for a single one.
        EXPECT_FLOAT_EQ(tween.Duration(), 2.0f);
        EXPECT_FLOAT_EQ(tween.Duration(false), 1.0f);
        std::vector<float> seen;
        for (size_t i = 0; i < c.Values.size(); ++i)
        {
            Frames(1);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.Values);
        EXPECT_EQ(steps, 2);
        EXPECT_TRUE(complete);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndCompleteLeavesThemAlone)
{
    bool complete = false;
    const CTweenHandle tween = ValueTo(1.0f, 0.5f)
                                   .SetLoops(Platform::kInfiniteLoops, ELoopType::Yoyo)
                                   .OnComplete([&] { complete = true; });
    EXPECT_TRUE(std::isinf(tween.Duration()));
    // 101 frames are 25.25 seconds, or 50.5 loops of half a second. Fifty whole loops bring the
    // yoyo back to its forward direction, so it stands half way at 0.5.
    Frames(101);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_FLOAT_EQ(value, 0.5f);
    tween.Complete();
    EXPECT_TRUE(tween.IsPlaying());
    // Even with true, killing an endless tween raises no completion, since it has no end to reach.
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(complete);
}

TEST_F(TweenTest, EndlessTweensKeepTheirPaceOverAnHour)
{
    ValueTo(1.0f, 1.0f).SetLoops(Platform::kInfiniteLoops);
    // 36001 steps of 0.1 make 3600.1 seconds. The one extra step lands inside a loop, at 0.1,
    // where rounding errors piled up over the hour would show.
    Frames(36001, 0.1);
    EXPECT_NEAR(value, 0.1f, 1e-3f);
}

TEST_F(TweenTest, CallbacksComeInTheirOrder)
{
    ValueTo(1.0f, 0.5f)
        .SetLoops(2)
        .OnStart(Record("start"))
        .OnUpdate(Record("update"))
        .OnStepComplete(Record("step"))
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    // Two loops of half a second end on the fourth frame, which raises update, step, complete and
    // kill together. The fifth frame shows that nothing follows the kill.
    Frames(5);
    const std::vector<std::string> expected = {"start",  "update", "update",   "step", "update",
                                               "update", "step",   "complete", "kill"};
    EXPECT_EQ(events, expected);
}

TEST_F(TweenTest, PausedTweensHoldTheirValueUntilTheyPlayAgain)
{
    const CTweenHandle tween = ValueTo(4.0f, 1.0f);
    Frames(1);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    Frames(2);
    EXPECT_FLOAT_EQ(value, 1.0f);
    tween.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameClockIsPaused)
{
    float unscaledValue = 0.0f;
    ValueTo(1.0f, 1.0f);
    tweens.To([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1.0f, 1.0f)
        .SetEase(EEase::Linear)
        .SetUnscaled();
    world.Clock().SetTimeScale(0.0);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaledValue, 0.5f);
    // At double speed one frame counts as half a second for the scaled tween, which stood at 0
    // until now.
    world.Clock().SetTimeScale(2.0);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, GotoRewindRestartAndCompleteMoveTheTimeline)
{
    int completions = 0;
    const CTweenHandle tween =
        ValueTo(4.0f, 1.0f).SetLoops(2).SetAutoKill(false).OnComplete([&] { ++completions; });
    Frames(1);
    // 1.5 seconds is half way through the second loop, hence the value 2 and 0.5 elapsed within
    // the loop. Goto also leaves the tween paused, so the next frame changes nothing until Play.
    tween.Goto(1.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 1.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(false), 0.5f);
    EXPECT_FALSE(tween.IsPlaying());
    Frames(1);
    EXPECT_FLOAT_EQ(value, 2.0f);

    tween.Play();
    Frames(2);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsActive());  // kept: no auto kill
    EXPECT_FALSE(tween.IsPlaying());

    tween.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.0f);
    tween.Restart();
    Frames(1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // Jumps to the end and counts as a completion of its own, the second after the one reached by
    // playing.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, EasesRelativeEndsAndCustomCurves)
{
    float eased = 0.0f;
    tweens.To([&] { return eased; }, [&](float v) { eased = v; }, 1.0f, 1.0f);  // the default ease
    value = 1.0f;
    // The end is taken as an offset from the start value: 1 + 2 = 3, so half way is 2.
    ValueTo(2.0f, 1.0f).SetRelative();
    float curved = 0.0f;
    // The line climbs to 2 at time 1, so it already gives 1 at half time, where a linear ease
    // would give 0.5.
    auto curve = std::make_shared<const Platform::CCurve>(Platform::CCurve::Line(0.0f, 0.0f, 1.0f, 2.0f));
    tweens.To([&] { return curved; }, [&](float v) { curved = v; }, 1.0f, 1.0f).SetEase(curve);
    float squared = 0.0f;
    tweens.To([&] { return squared; }, [&](float v) { squared = v; }, 1.0f, 1.0f)
        .SetEase([](float t) { return t * t; });
    Frames(2);
    EXPECT_FLOAT_EQ(eased, Platform::Ease(Platform::kDefaultEase, 0.5f));
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_FLOAT_EQ(curved, 1.0f);
    EXPECT_FLOAT_EQ(squared, 0.25f);
    // Brings the total to one second, so the tweens reach their ends while the locals their
    // lambdas refer to still exist.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenTest, AValueTweenWithoutAccessorsIsRefused)
{
    PexoraTest::CLogCapture log;
    const CTweenHandle tween = tweens.To(
        nullptr, [](float) {}, 1.0f, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.Contains("needs a getter and a setter"));
    tween.SetDelay(1.0f).Pause();  // a handle to nothing does nothing
}

TEST_F(TweenTest, AZeroDurationTweenEndsOnItsFirstFrame)
{
    bool complete = false;
    // Endless loops of no length would never finish; a zero duration wins over the loop count, and
    // the tween completes at its end value.
    ValueTo(3.0f, 0.0f).SetLoops(Platform::kInfiniteLoops).OnComplete([&] { complete = true; });
    Frames(1);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_TRUE(complete);
}
}  // namespace
