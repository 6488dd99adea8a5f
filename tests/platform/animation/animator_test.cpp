/*
 * Drives one animator on a test object through plays, fades, parameter changes and state machine
 * hooks, and checks what it reports. The fixture builds a world with a 1 s Idle and a 2 s Attack,
 * and the tests add further states where they need them. Time moves in two ways: world.Step
 * carries the enabled animator along, and Update moves it by hand. Expected times are therefore
 * frames times 0.1 s, divided by the state length where a normalized time is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using Platform::CAnimator;

constexpr double kFrame = 0.1;

// GoogleTest builds a new fixture for each test, so states, parameters and behaviours added in one
// test are not seen by the next.
class AnimatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        animator = world.CreateObject("Ant").AddComponent<CAnimator>();
        animator->AddState("Idle", 1.0f);
        animator->AddState("Attack", 2.0f);
    }

    Platform::CWorld world;
    // Borrowed pointer: the component belongs to an object in the world above, so it must not be
    // used once that object or the world is gone.
    CAnimator* animator = nullptr;
    const int idle = CAnimator::StringToHash("Idle");
    const int attack = CAnimator::StringToHash("Attack");
};

TEST_F(AnimatorTest, HashesAreStableNameIds)
{
    // Compiles only while StringToHash can run at compile time, so the check also guards its use
    // in constants.
    static_assert(CAnimator::StringToHash("Idle") == CAnimator::StringToHash("Idle"));
    EXPECT_NE(CAnimator::StringToHash("Idle"), CAnimator::StringToHash("Move"));
    // FNV-1a of the empty name is its offset basis.
    EXPECT_EQ(static_cast<uint32_t>(CAnimator::StringToHash("")), 2166136261u);
}

TEST_F(AnimatorTest, PlayedStateCountsItsTime)
{
    ASSERT_TRUE(animator->Play(idle));
    for (int i = 0; i < 5; ++i)
        world.Step(kFrame);
    EXPECT_EQ(animator->CurrentState(), idle);
    // Five frames of 0.1 s give 0.5 s. Idle lasts 1 s, so the normalized time on the next line is
    // the same number.
    EXPECT_NEAR(animator->StateTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-5f);
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, CrossFadeBlendsOverAShareOfTheNewState)
{
    animator->Play(idle);
    world.Step(kFrame);
    // 0.2 of the 2 s attack: the idle state fades out over 0.4 s.
    ASSERT_TRUE(animator->CrossFade(attack, 0.2f));
    // The new state is current as soon as the fade begins, at time 0. The old one is still
    // reported as the previous state until the blend ends.
    EXPECT_EQ(animator->CurrentState(), attack);
    EXPECT_EQ(animator->PreviousState(), idle);
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.0f);
    for (int i = 0; i < 3; ++i)
        world.Step(kFrame);
    // 0.3 s of the 0.4 s fade have passed. The next check comes at 0.5 s, which leaves out the
    // fourth frame, where rounding of the summed frame times could decide the result.
    EXPECT_TRUE(animator->IsInTransition());
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_FALSE(animator->IsInTransition());
    // Id 0 stands for no previous state once the fade is over.
    EXPECT_EQ(animator->PreviousState(), 0);
}

TEST_F(AnimatorTest, UnknownStateKeepsThePlayingOneAndLogsOnce)
{
    PexoraTest::CLogCapture log;
    animator->Play(idle);
    // Two calls are refused here, one with id 0 and one with the hash of an unknown name, yet
    // together they leave a single "has no state" line.
    EXPECT_FALSE(animator->CrossFade(0, 0.2f));
    EXPECT_FALSE(animator->Play(CAnimator::StringToHash("Fly")));
    EXPECT_EQ(animator->CurrentState(), idle);
    EXPECT_EQ(log.Count("has no state"), 1u);
}

TEST_F(AnimatorTest, FloatParametersAndTriggers)
{
    const int speed = CAnimator::StringToHash("Speed");
    const int hit = CAnimator::StringToHash("Hit");
    // A parameter that was never set reads as 0 instead of failing.
    EXPECT_FLOAT_EQ(animator->GetFloat(speed), 0.0f);
    animator->SetFloat(speed, 2.0f);
    animator->SetFloat(speed, 4.0f);
    // The second value replaces the first: 4, not 2 + 4.
    EXPECT_FLOAT_EQ(animator->GetFloat(speed), 4.0f);
    EXPECT_FALSE(animator->GetTrigger(hit));
    animator->SetTrigger(hit);
    world.Step(kFrame);
    // Neither a frame nor an earlier read uses the trigger up; it stays set until ResetTrigger.
    EXPECT_TRUE(animator->GetTrigger(hit));
    animator->ResetTrigger(hit);
    EXPECT_FALSE(animator->GetTrigger(hit));

    const int variant = CAnimator::StringToHash("Variant");
    EXPECT_EQ(animator->GetInteger(variant), 0);
    animator->SetInteger(variant, 3);
    EXPECT_EQ(animator->GetInteger(variant), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat(variant), 0.0f) << "integers and floats are apart";
}

TEST_F(AnimatorTest, SpeedParameterDrivesPlaybackBothWays)
{
    const int open = CAnimator::StringToHash("Open");
    const int speed = CAnimator::StringToHash("SpeedMultiplicator");
    // Half a second long, so at speed 1 each 0.1 s frame moves the normalized time by 0.2.
    animator->AddState({.Name = "Open", .LengthSeconds = 0.5f, .SpeedParameter = "SpeedMultiplicator"});

    struct SCase
    {
        float Speed;
        float StartNormalized;
        float NormalizedAfterTwoFrames;
    };
    // The result is start + speed * 0.2 s / 0.5 s. Speed 2 from 0 gives 0.8, and -1 from 1 gives
    // 0.6. Backwards from 0.2 ends at -0.2, so the normalized time is not held at 0. Speed 0 keeps
    // the start value.
    const SCase cases[] = {{1.0f, 0.0f, 0.4f},
                           {2.0f, 0.0f, 0.8f},
                           {-1.0f, 1.0f, 0.6f},
                           {-1.0f, 0.2f, -0.2f},
                           {0.0f, 0.5f, 0.5f}};
    for (const SCase& c : cases)
    {
        animator->SetFloat(speed, c.Speed);
        // The state is already playing from the second case on, so Play with a start time has to
        // move it there again instead of leaving it where it was.
        ASSERT_TRUE(animator->Play(open, c.StartNormalized));
        EXPECT_FLOAT_EQ(animator->NormalizedTime(), c.StartNormalized);
        world.Step(kFrame);
        world.Step(kFrame);
        EXPECT_NEAR(animator->NormalizedTime(), c.NormalizedAfterTwoFrames, 1e-5f) << "speed " << c.Speed;
    }

    // A state without a speed parameter plays at 1 whatever the parameters say.
    animator->Play(idle);
    // The parameter still holds 0 from the last case, so a state that wrongly read it would stand
    // still.
    EXPECT_FLOAT_EQ(animator->StateSpeed(), 1.0f);

    // A new value while the state plays counts from the next frame on; another parameter changes nothing.
    ASSERT_TRUE(animator->Play(open, 0.0f));
    animator->SetFloat(speed, 0.5f);
    animator->SetFloat(CAnimator::StringToHash("Other"), 8.0f);
    EXPECT_FLOAT_EQ(animator->StateSpeed(), 0.5f);
    world.Step(kFrame);
    // 0.1 s at speed 0.5 is 0.05 s, a tenth of the 0.5 s state.
    EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-5f);
}

TEST_F(AnimatorTest, ManualUpdateMovesADisabledAnimator)
{
    // 0.25 of the 2 s Attack is 0.5 s. Update(1.0f) below brings it to 1.5 s, which is 0.75.
    animator->Play(attack, 0.25f);
    animator->SetEnabled(false);
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f) << "a disabled animator holds its state";
    animator->Update(0.0f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
    animator->Update(1.0f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.75f);
}

// Writes "<hook> <id name>" for its hooks.
class CRecordingBehaviour final : public Platform::CStateMachineBehaviour
{
public:
    explicit CRecordingBehaviour(std::vector<std::string>& calls) : m_calls(calls) {}

    void OnStateEnter(CAnimator&, int id) override { Add("enter", id); }
    void OnStateExit(CAnimator&, int id) override { Add("exit", id); }
    void OnStateMachineEnter(CAnimator&, int id) override { Add("machine enter", id); }
    void OnStateMachineExit(CAnimator&, int id) override { Add("machine exit", id); }

private:
    // A hash can't be turned back into its name, so the id is compared with the hashes of the
    // known names. An id outside the list is written as "?", so a test with new state names has to
    // add them here.
    void Add(const char* hook, int id)
    {
        const char* name = "?";
        for (const char* known : {"Idle", "Attack", "Combo", "Combo1", "Combo2"})
            if (CAnimator::StringToHash(known) == id)
                name = known;
        m_calls.push_back(std::string(hook) + " " + name);
    }

    // Refers to the test's own list. Several behaviours write to the same one, which keeps their
    // calls in one common order.
    std::vector<std::string>& m_calls;
};

TEST_F(AnimatorTest, BehavioursHearTheirStatesAndSubStateMachinesEnteredAndLeft)
{
    using Calls = std::vector<std::string>;
    Calls calls;
    // Combo1 and Combo2 belong to the sub-state machine Combo. Combo1 gets no behaviour of its
    // own, so entering it shows up only through the machine's hook.
    animator->AddState({.Name = "Combo1", .StateMachine = "Combo"});
    animator->AddState({.Name = "Combo2", .StateMachine = "Combo"});
    animator->AddStateBehaviour(idle, std::make_unique<CRecordingBehaviour>(calls));
    animator->AddStateBehaviour(CAnimator::StringToHash("Combo2"),
                                std::make_unique<CRecordingBehaviour>(calls));
    animator->AddStateMachineBehaviour(CAnimator::StringToHash("Combo"),
                                       std::make_unique<CRecordingBehaviour>(calls));

    animator->Play(idle);
    animator->CrossFade(CAnimator::StringToHash("Combo1"), 0.2f);
    animator->Play(CAnimator::StringToHash("Combo2"));  // within the machine: no machine hooks
    animator->Play(idle);
    animator->Play(idle);  // played again: left and entered again
    // No frame is stepped in between, so the hooks run inside Play and CrossFade themselves; Idle
    // is left when the fade starts, not when it ends. On the way out the state's exit comes before
    // the machine's exit, and both come before the next state's enter.
    EXPECT_EQ(calls, (Calls{"enter Idle", "exit Idle", "machine enter Combo", "enter Combo2", "exit Combo2",
                            "machine exit Combo", "enter Idle", "exit Idle", "enter Idle"}));

    // Drops the earlier calls so that the check below sees just what the refused Play causes.
    calls.clear();
    PexoraTest::CLogCapture log;
    EXPECT_FALSE(animator->Play(CAnimator::StringToHash("Fly")));
    EXPECT_TRUE(calls.empty()) << "an unknown state leaves the playing one without a word";
}
}  // namespace
