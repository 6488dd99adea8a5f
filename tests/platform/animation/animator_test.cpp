#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using Platform::CAnimator;

constexpr double kFrame = 0.1;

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
    CAnimator* animator = nullptr;
    const int idle = CAnimator::StringToHash("Idle");
    const int attack = CAnimator::StringToHash("Attack");
};

TEST_F(AnimatorTest, HashesAreStableNameIds)
{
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
    EXPECT_EQ(animator->CurrentState(), attack);
    EXPECT_EQ(animator->PreviousState(), idle);
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.0f);
    for (int i = 0; i < 3; ++i)
        world.Step(kFrame);
    EXPECT_TRUE(animator->IsInTransition());
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->PreviousState(), 0);
}

TEST_F(AnimatorTest, UnknownStateKeepsThePlayingOneAndLogsOnce)
{
    PexoraTest::CLogCapture log;
    animator->Play(idle);
    EXPECT_FALSE(animator->CrossFade(0, 0.2f));
    EXPECT_FALSE(animator->Play(CAnimator::StringToHash("Fly")));
    EXPECT_EQ(animator->CurrentState(), idle);
    EXPECT_EQ(log.Count("has no state"), 1u);
}

TEST_F(AnimatorTest, FloatParametersAndTriggers)
{
    const int speed = CAnimator::StringToHash("Speed");
    const int hit = CAnimator::StringToHash("Hit");
    EXPECT_FLOAT_EQ(animator->GetFloat(speed), 0.0f);
    animator->SetFloat(speed, 2.0f);
    animator->SetFloat(speed, 4.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat(speed), 4.0f);
    EXPECT_FALSE(animator->GetTrigger(hit));
    animator->SetTrigger(hit);
    world.Step(kFrame);
    EXPECT_TRUE(animator->GetTrigger(hit));
    animator->ResetTrigger(hit);
    EXPECT_FALSE(animator->GetTrigger(hit));
}
}  // namespace
