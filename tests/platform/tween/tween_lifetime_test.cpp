/*
 * Checks how tweens end and what their handles do afterwards: killing and completing by target,
 * stale handles, kills from inside callbacks, destroyed objects, and reuse of memory. The tests
 * start tweens through the current world's manager, step that world, and then look at recorded
 * events and handle state. Locals captured by reference must live as long as the tweens that use
 * them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/object/transform.h"
#include "tests/common/allocation_counter.h"
#include "tests/platform/tween/tween_fixture.h"

namespace
{
using PexoraTest::TweenTest;
using Platform::CTweenHandle;
using Platform::EEase;

TEST_F(TweenTest, KillByTargetReachesOnlyThatTargetsTweens)
{
    // Any address can serve as a target; the ints are there for their addresses and their values
    // are not used.
    int menu = 0;
    int button = 0;
    float other = 0.0f;
    ValueTo(1.0f, 1.0f).SetTarget(&menu).OnComplete(Record("menu complete")).OnKill(Record("menu kill"));
    ValueTo(1.0f, 1.0f).SetTarget(&menu).OnKill(Record("menu kill"));
    const CTweenHandle buttonTween = tweens.To([&] { return other; }, [&](float v) { other = v; }, 4.0f, 1.0f)
                                         .SetTarget(&button)
                                         .OnComplete(Record("button complete"))
                                         .OnKill(Record("button kill"));
    Frames(1);
    EXPECT_EQ(tweens.Kill(&menu), 2);
    // A plain kill runs the kill callback but not the completion one, though the first tween has
    // both.
    EXPECT_EQ(events, (std::vector<std::string>{"menu kill", "menu kill"}));
    EXPECT_TRUE(buttonTween.IsPlaying());

    events.clear();
    // With true the tween first jumps to its end value, then reports completion, then the kill.
    EXPECT_EQ(tweens.Kill(&button, true), 1);
    EXPECT_FLOAT_EQ(other, 4.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"button complete", "button kill"}));
    EXPECT_EQ(tweens.Kill(&button), 0);
}

TEST_F(TweenTest, CompleteByTargetJumpsToTheEndOfEachChain)
{
    int holder = 0;
    // The completion callback starts a second tween on the same target while Complete is working
    // through that target. Complete must not finish the new one too, so it counts 1 and the value
    // stops at 3.
    ValueTo(3.0f, 1.0f).SetTarget(&holder).OnComplete([&] { ValueTo(5.0f, 1.0f).SetTarget(&holder); });
    Frames(1);
    EXPECT_EQ(tweens.Complete(&holder), 1);
    EXPECT_FLOAT_EQ(value, 3.0f);
    Frames(1);  // the chained tween goes on from there
    // A quarter of the way from 3 to 5 is 3.5.
    EXPECT_FLOAT_EQ(value, 3.5f);
}

TEST_F(TweenTest, AStaleHandleIsInertEvenWhenItsSlotServesAnotherTween)
{
    const CTweenHandle old = ValueTo(1.0f, 1.0f);
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    float next = 0.0f;
    const CTweenHandle fresh =
        tweens.To([&] { return next; }, [&](float v) { next = v; }, 1.0f, 1.0f).SetEase(EEase::Linear);
    old.Pause();
    old.Kill();
    // Setters on a stale handle do nothing. If this delay reached the fresh tween, it would not be
    // finished after the four frames below.
    old.SetDelay(5.0f).OnComplete(Record("old"));
    old.Complete();
    EXPECT_FLOAT_EQ(old.Elapsed(), 0.0f);
    EXPECT_FLOAT_EQ(old.Duration(), 0.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(next, 1.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(fresh.IsActive());
}

TEST(TweenWorldTest, HandlesFromAnEarlierWorldNameNothing)
{
    CTweenHandle old;
    {
        Platform::CWorld world;
        old = Platform::CTweenManager::Current().To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
        EXPECT_TRUE(old.IsActive());
    }
    Platform::CWorld world;
    float value = 0.0f;
    const CTweenHandle fresh =
        Platform::CTweenManager::Current().To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    EXPECT_FALSE(old.IsActive());
    // Must do nothing, even if the new world's first tween has the same place as the old one had.
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe)
{
    // A tween that kills itself on its first update.
    std::optional<CTweenHandle> self;
    int kills = 0;
    // The callbacks capture the optional by reference and run no earlier than the first step, when
    // the handle has been stored in it.
    self = ValueTo(4.0f, 1.0f)
               .OnUpdate([&] { self->Kill(); })
               .OnKill(
                   [&]
                   {
                       ++kills;
                       self->Kill();  // again, from inside its own kill
                   });
    // One that kills another by target, whose kill makes a new tween.
    int target = 0;
    float other = 0.0f;
    // Ten seconds is far longer than this test runs, so this tween ends through the kill by target
    // and not by finishing.
    tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 10.0f)
        .SetTarget(&target)
        .OnKill([&] { ValueTo(-1.0f, 1.0f).OnStart(Record("made in a kill")); });
    ValueTo(4.0f, 0.25f).OnComplete([&] { tweens.Kill(&target); });
    // A sequence killed by one of its own tweens at the end of a loop.
    float inner = 0.0f;
    int steps = 0;
    // The handle is made first so that the callback below can refer to the sequence it belongs to.
    const CTweenHandle sequence = tweens.Sequence();
    sequence
        .Append(tweens.To([&] { return inner; }, [&](float v) { inner = v; }, 1.0f, 0.25f)
                    .OnStepComplete(
                        [&]
                        {
                            ++steps;
                            sequence.Kill();
                        }))
        .SetLoops(5);
    // One frame of 0.25 s sets off all three cases: the self kill, the finished tween that kills
    // by target, and the end of the sequence's first loop.
    Frames(1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(self->IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(steps, 1);
    // The tween made during the kill exists by now but does not start in the same frame; its start
    // is recorded in the next one.
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"made in a kill"}));
    Frames(2);
    // Two more frames would have brought further loops if the kill had not held.
    EXPECT_EQ(steps, 1);
}

TEST_F(TweenTest, ATweenDiesQuietlyWithTheObjectItDrives)
{
    Platform::CObject& object = world.CreateObject("icon");
    const CTweenHandle tween = tweens.LocalMove(object.Transform(), glm::vec3(1.0f), 1.0f)
                                   .OnKill(Record("kill"))
                                   .OnComplete(Record("done"));
    Frames(1);
    world.Destroy(&object);
    Frames(2);
    EXPECT_FALSE(tween.IsActive());
    // When the object is gone neither callback runs, unlike after an ordinary kill.
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, AWarmFrameAllocatesNothing)
{
    float a = 0.0f;
    float b = 0.0f;
    int completed = 0;
    tweens.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f)
        .SetLoops(Platform::kInfiniteLoops, Platform::ELoopType::Yoyo);
    // What the menus do every few frames: fades and a short sequence with a callback.
    auto round = [&]
    {
        for (int i = 0; i < 4; ++i)
            tweens.To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.5f)
                .SetUnscaled()
                .OnComplete([&] { ++completed; });
        tweens.Sequence()
            .Append(tweens.To([&] { return b; }, [&](float v) { b = v; }, 0.0f, 0.25f))
            .AppendInterval(0.25f)
            .AppendCallback([&] { ++completed; })
            .OnKill([&] { ++completed; });
        Frames(4);
    };
    // Two rounds let the storage grow to the size this work needs. The third is measured and has
    // to manage with what is there.
    round();
    round();
    completed = 0;
    size_t allocations = 0;
    {
        // The block keeps the counter's life to the measured work, and the count is copied out so
        // that the checks themselves are not included.
        PexoraTest::CAllocationCounter counter;
        round();
        Frames(8);
        allocations = counter.Count();
    }
    // Four fades, the sequence's callback and its kill callback make 6. The last one shows that a
    // sequence finishing by itself also reports a kill.
    EXPECT_EQ(completed, 6);
    EXPECT_EQ(allocations, 0u);
}
}  // namespace
