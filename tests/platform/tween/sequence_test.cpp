/*
 * Checks how sequences place tweens, pauses and callbacks on one timeline and how loops, nesting
 * and early kills play it. Most tests step the world in quarter seconds and compare values or
 * recorded events after chosen frames. Quarter steps and linear tweens give fractions that floats
 * hold exactly, which is why some lists are compared with plain equality.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/log_capture.h"
#include "tests/platform/tween/tween_fixture.h"

namespace
{
using Platform::CTweenHandle;
using Platform::EEase;
using Platform::ELoopType;

class SequenceTest : public PexoraTest::TweenTest
{
protected:
    // The tween keeps a reference to target, so the caller's float must outlive the tween.
    CTweenHandle Drive(float& target, float end, float durationSeconds)
    {
        return tweens
            .To([&target] { return target; }, [&target](float v) { target = v; }, end, durationSeconds)
            .SetEase(EEase::Linear);
    }
    // Records the event with the frame it came in.
    Platform::CTweenCallback At(std::string event)
    {
        return [this, event = std::move(event)]
        { events.push_back(event + "@" + std::to_string(world.Clock().FrameCount())); };
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksKeepTheirTimes)
{
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    // The timeline is a from 0 to 1, b from 0 to 0.5 beside it, a pause to 1.5 and the callback
    // there. Insert puts c at 0.25 to 0.75 without moving the end, so the duration stays 1.5.
    const CTweenHandle sequence = tweens.Sequence()
                                      .Append(Drive(a, 1.0f, 1.0f).OnComplete(At("a")))
                                      .Join(Drive(b, 1.0f, 0.5f).OnComplete(At("b")))
                                      .AppendInterval(0.5f)
                                      .AppendCallback(At("callback"))
                                      .Insert(0.25f, Drive(c, 1.0f, 0.5f).OnComplete(At("c")))
                                      .OnComplete(At("sequence"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Frames(4);
    // At 0.25 s a frame, b ends at 0.5 s in frame 2, c at 0.75 s in frame 3 and a in frame 4. The
    // callback at the very end comes before the sequence's own completion in the same frame.
    const std::vector<std::string> expected = {"b@2", "c@3", "a@4", "callback@6", "sequence@6"};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRunTheirFirstCallbackAgainAndTweensOfOneValueTakeTurns)
{
    // A fade in, a pause and a fade out of one value, placed back at 0 by a callback every loop.
    float alpha = 0.7f;
    int placed = 0;
    const CTweenHandle sequence = tweens.Sequence()
                                      .AppendCallback(
                                          [&]
                                          {
                                              alpha = 0.0f;
                                              ++placed;
                                          })
                                      .Append(Drive(alpha, 1.0f, 0.5f))
                                      .AppendInterval(0.5f)
                                      .Append(Drive(alpha, 0.0f, 0.5f))
                                      .SetLoops(Platform::kInfiniteLoops, ELoopType::Restart);
    std::vector<float> seen;
    for (int frame = 0; frame < 9; ++frame)
    {
        Frames(1);
        seen.push_back(alpha);
    }
    // The first value is 0.5 because the callback sets alpha to 0 before the fade reads its start;
    // from 0.7 it would be 0.85. The fade out likewise starts from the 1 reached by then, not from
    // the value at building time. One loop takes six frames.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(placed, 2);
    EXPECT_TRUE(sequence.IsPlaying());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards)
{
    int ends = 0;
    tweens.Sequence()
        .Append(ValueTo(4.0f, 1.0f))
        .AppendCallback([&] { ++ends; })
        .SetLoops(2, ELoopType::Yoyo);
    std::vector<float> seen;
    for (int frame = 0; frame < 8; ++frame)
    {
        Frames(1);
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 4, 3, 2, 1, 0}));
    // The callback sits at the turning point and runs on the way forward, not a second time on the
    // way back.
    EXPECT_EQ(ends, 1);
}

TEST_F(SequenceTest, KillingWithCompletePlaysTheRestAtOnce)
{
    // A hint that waits, fades in and then reports itself shown; closing the menu early completes it.
    const CTweenHandle sequence = tweens.Sequence()
                                      .AppendInterval(2.0f)
                                      .Append(ValueTo(1.0f, 0.5f))
                                      .AppendCallback(Record("shown"))
                                      .SetUnscaled()
                                      .OnComplete(Record("complete"));
    Frames(1);
    // Just 0.25 s of 2.5 s have passed. Completing still plays the skipped fade to its end value
    // and runs the callback before the completion.
    sequence.Kill(true);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, SequencesNestAndDelaysInsideThemCount)
{
    float inner = 0.0f;
    const CTweenHandle innerSequence = tweens.Sequence().Append(Drive(inner, 1.0f, 0.5f).SetDelay(0.25f));
    // The delay counts towards the length: 0.25 + 0.5 = 0.75.
    EXPECT_FLOAT_EQ(innerSequence.Duration(), 0.75f);
    tweens.Sequence().AppendInterval(0.5f).Append(innerSequence).OnComplete(Record("outer"));
    // Three frames reach 0.75 s, which is the 0.5 s pause plus the inner delay, so the tween is
    // just about to move. It ends two frames later, at 1.25 s.
    Frames(3);
    EXPECT_FLOAT_EQ(inner, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(inner, 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(inner, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"outer"}));
}

TEST_F(SequenceTest, TweensInsideASequenceAreDrivenOnlyByIt)
{
    PexoraTest::CLogCapture log;
    const CTweenHandle child = ValueTo(1.0f, 1.0f);
    const CTweenHandle sequence = tweens.Sequence().Append(child);
    // Both calls are refused with a message, and the child goes on.
    child.Pause();
    child.Kill();
    EXPECT_EQ(log.Count("driven by its sequence"), 2u);
    EXPECT_TRUE(child.IsActive());

    tweens.Sequence().Append(child);  // it already sits in one
    const CTweenHandle started = ValueTo(1.0f, 1.0f);
    // This frame starts the free tween, which may then no longer join a sequence. It also starts
    // the first sequence, which from then on accepts no further items.
    Frames(1);
    tweens.Sequence().Append(started);
    EXPECT_EQ(log.Count("can join one"), 2u);
    sequence.AppendInterval(1.0f);
    EXPECT_TRUE(log.Contains("takes no more items"));

    // Killing the sequence takes its child with it, although the child could not be killed on its
    // own.
    sequence.Kill();
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, EndlessLoopsInsideASequencePlayOnce)
{
    PexoraTest::CLogCapture log;
    const CTweenHandle sequence =
        tweens.Sequence().Append(ValueTo(1.0f, 1.0f).SetLoops(Platform::kInfiniteLoops));
    EXPECT_TRUE(log.Contains("play once"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
}
}  // namespace
