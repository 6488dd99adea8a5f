/*
 * Drives an animator through states and sub-state machines and checks which parameter value the
 * attached random behaviours write. The behaviours draw from the shared random generator; the
 * fixture seeds it like its own replay generator, and the tests predict each written id by making
 * the same draw on replay. The two therefore have to stay in step: one replay draw for one
 * expected write, in the same order. Play takes effect at once, so no world step is needed between
 * a state change and its check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/presentation/menus/animation_play_random.h"
#include "engine/presentation/menus/animation_play_random_blend.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace PexoraTest
{
namespace
{
using Platform::CAnimator;
using VelmoEngine::CAnimationPlayRandom;
using VelmoEngine::CAnimationPlayRandomBlend;

constexpr uint32_t kSeed = 20240611u;
const int kIdle = CAnimator::StringToHash("Idle");
const int kAttack = CAnimator::StringToHash("Attack");
const int kCombo1 = CAnimator::StringToHash("Combo1");
const int kCombo2 = CAnimator::StringToHash("Combo2");
const int kVariant = CAnimator::StringToHash("Variant");

class AnimationPlayRandomTest : public testing::Test
{
protected:
    AnimationPlayRandomTest()
    {
        animator->AddState("Idle", 1.0f);
        animator->AddState("Attack", 1.0f);
        // Both states sit in one sub-state machine, so a test can move between them without
        // leaving it.
        animator->AddState({.Name = "Combo1", .StateMachine = "Combo"});
        animator->AddState({.Name = "Combo2", .StateMachine = "Combo"});
        // The shared generator outlives a single test, so it is seeded again here; otherwise draws
        // made by earlier tests would shift the sequence away from replay.
        Platform::CRandom::Shared().Seed(kSeed);
    }

    // Serves both behaviour types, as they have the same parameter and ids fields. The result is
    // handed over to the animator, so a test keeps no pointer to it.
    template <typename Behaviour>
    static std::unique_ptr<Behaviour> Make(std::vector<int32_t> ids)
    {
        auto behaviour = std::make_unique<Behaviour>();
        behaviour->parameter = "Variant";
        behaviour->ids = std::move(ids);
        return behaviour;
    }

    Platform::CWorld world;
    CAnimator* animator = world.CreateObject("Ant").AddComponent<CAnimator>();
    // Mirrors the shared generator. Range(0, 4) has to yield 0 to 3 here, because its result
    // indexes the four ids without a bounds check.
    Platform::CRandom replay{kSeed};
    const std::vector<int32_t> ids{10, 20, 30, 40};
};

TEST_F(AnimationPlayRandomTest, WritesARandomIdOnEnteringAndLeavingItsState)
{
    animator->AddStateBehaviour(kAttack, Make<CAnimationPlayRandom>(ids));
    animator->Play(kIdle);
    for (int round = 0; round < 6; ++round)
    {
        animator->Play(kAttack);
        EXPECT_EQ(animator->GetInteger(kVariant), ids[static_cast<size_t>(replay.Range(0, 4))]) << round;
        // Leaving the state costs a second draw, so a round uses two and the six rounds use
        // twelve.
        animator->Play(kIdle);
        EXPECT_EQ(animator->GetInteger(kVariant), ids[static_cast<size_t>(replay.Range(0, 4))]) << round;
    }
}

TEST_F(AnimationPlayRandomTest, WritesOnEnteringAndLeavingItsSubStateMachine)
{
    animator->AddStateMachineBehaviour(CAnimator::StringToHash("Combo"), Make<CAnimationPlayRandom>(ids));
    animator->Play(kIdle);
    animator->Play(kCombo1);
    EXPECT_EQ(animator->GetInteger(kVariant), ids[static_cast<size_t>(replay.Range(0, 4))]);

    // No id is -1, so a write made while moving from Combo1 to Combo2 would show.
    animator->SetInteger(kVariant, -1);
    animator->Play(kCombo2);  // within the machine
    EXPECT_EQ(animator->GetInteger(kVariant), -1);

    animator->Play(kIdle);
    EXPECT_EQ(animator->GetInteger(kVariant), ids[static_cast<size_t>(replay.Range(0, 4))]);
}

TEST_F(AnimationPlayRandomTest, BlendWritesAFloatOnEnteringOnly)
{
    animator->AddStateBehaviour(kAttack, Make<CAnimationPlayRandomBlend>(ids));
    for (int round = 0; round < 6; ++round)
    {
        animator->Play(kAttack);
        EXPECT_EQ(animator->GetFloat(kVariant),
                  static_cast<float>(ids[static_cast<size_t>(replay.Range(0, 4))]));
        // Overwrites the value from entering, so that a write on leaving could not hide behind it.
        // A round takes one draw here, not two.
        animator->SetFloat(kVariant, -1.0f);
        animator->Play(kIdle);
        EXPECT_EQ(animator->GetFloat(kVariant), -1.0f);
    }
    // The integer and the float are kept apart although both are addressed by the same hash.
    EXPECT_EQ(animator->GetInteger(kVariant), 0) << "the integer parameter is left alone";
}

TEST_F(AnimationPlayRandomTest, ASingleIdIsAlwaysWritten)
{
    animator->AddStateBehaviour(kAttack, Make<CAnimationPlayRandom>({3}));
    animator->AddStateBehaviour(kIdle, Make<CAnimationPlayRandomBlend>({3}));
    for (int round = 0; round < 5; ++round)
    {
        // Both values are reset in each round, so the 3 that is found must have been written in
        // that round.
        animator->SetInteger(kVariant, 0);
        animator->SetFloat(kVariant, 0.0f);
        animator->Play(kAttack);
        EXPECT_EQ(animator->GetInteger(kVariant), 3);
        animator->Play(kIdle);
        EXPECT_EQ(animator->GetFloat(kVariant), 3.0f);
    }
}

TEST_F(AnimationPlayRandomTest, AnEmptyListIsReportedOncePerBehaviourAndWritesNothing)
{
    CLogCapture log;
    animator->AddStateBehaviour(kAttack, Make<CAnimationPlayRandom>({}));
    animator->AddStateBehaviour(kIdle, Make<CAnimationPlayRandomBlend>({}));
    animator->SetInteger(kVariant, 7);
    animator->SetFloat(kVariant, 7.0f);
    for (int round = 0; round < 3; ++round)
    {
        animator->Play(kAttack);
        animator->Play(kIdle);
    }
    EXPECT_EQ(animator->GetInteger(kVariant), 7);
    EXPECT_EQ(animator->GetFloat(kVariant), 7.0f);
    // Three rounds enter both states three times, yet two lines are expected: one from each
    // behaviour, both with the same text.
    EXPECT_EQ(
        log.Lines(Platform::ELogLevel::Error),
        (std::vector<std::string>(2, "Idcka por generovaní na CAnimationPlayRandom nemuzou byt prazdna!")));
    // The next numbers agree if the shared generator has not moved since it was seeded.
    EXPECT_EQ(Platform::CRandom::Shared().NextUInt(), replay.NextUInt()) << "no draw for an empty list";
}
}  // namespace
}  // namespace PexoraTest
