/*
 * These tests play named clips on an animation component and step the world in quarter seconds, so
 * a clip moves only as game time does. They check the normalised time, the playing flag and the
 * values given to a clip's sampler.
 */
#include "platform/animation/animation.h"

#include <gtest/gtest.h>

#include "platform/object/world.h"

namespace PexoraTest
{
namespace
{
using Platform::CAnimation;
using Platform::EWrapMode;

class AnimationTest : public testing::Test
{
protected:
    AnimationTest() : anim(*world.CreateObject("Animated").AddComponent<CAnimation>())
    {
        // Pop lasts 1 second, so a quarter moves it by 0.25; Idle lasts 2 and has no sampler.
        anim.AddClip("Pop", 1.0f, [this](float t) { samples.push_back(t); });
        anim.AddClip("Idle", 2.0f);
    }
    void Quarters(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Step(0.25);
    }

    Platform::CWorld world;
    CAnimation& anim;
    std::vector<float> samples;
};

TEST_F(AnimationTest, ClipsAdvanceOnTheGameClockAndEndByTheirWrapMode)
{
    struct SCase
    {
        EWrapMode Wrap;
        float Speed;
        float StartTime;
        int Quarters;
        float NormalizedTime;
        bool Playing;
    };
    // Five quarters reach 1.25: Once stops and rewinds to 0, while Loop wraps to 0.25. Backwards
    // from 0, one quarter gives -0.25, which wraps to 0.75. ClampForever holds the end it reaches
    // and still counts as playing.
    const SCase cases[] = {
        {EWrapMode::Once, 1.0f, 0.0f, 2, 0.5f, true},
        {EWrapMode::Once, 1.0f, 0.0f, 5, 0.0f, false},
        {EWrapMode::Loop, 1.0f, 0.0f, 5, 0.25f, true},
        {EWrapMode::ClampForever, 1.0f, 0.0f, 6, 1.0f, true},
        {EWrapMode::ClampForever, -1.0f, 1.0f, 2, 0.5f, true},
        {EWrapMode::ClampForever, -1.0f, 1.0f, 6, 0.0f, true},
        {EWrapMode::Loop, -1.0f, 0.0f, 1, 0.75f, true},
    };
    for (const SCase& c : cases)
    {
        anim.Stop();
        CAnimation::SClipState* clip = anim.State("Pop");
        clip->WrapMode = c.Wrap;
        clip->Speed = c.Speed;
        // Set before Play, which starts from the clip's current time instead of rewinding it.
        clip->SetNormalizedTime(c.StartTime);
        ASSERT_TRUE(anim.Play("Pop"));
        Quarters(c.Quarters);
        EXPECT_FLOAT_EQ(clip->NormalizedTime(), c.NormalizedTime)
            << static_cast<int>(c.Wrap) << " " << c.Quarters;
        EXPECT_EQ(anim.IsPlaying("Pop"), c.Playing) << static_cast<int>(c.Wrap) << " " << c.Quarters;
    }
}

TEST_F(AnimationTest, PlayingAClipStopsTheOthersAndOnlyEnabledAnimationsAdvance)
{
    EXPECT_FALSE(anim.Play("Missing"));
    anim.Play("Pop");
    anim.Play("Idle");
    EXPECT_FALSE(anim.IsPlaying("Pop"));
    EXPECT_TRUE(anim.IsPlaying("Idle"));

    anim.SetEnabled(false);
    Quarters(2);
    EXPECT_EQ(anim.State("Idle")->Time, 0.0f);
    anim.SetEnabled(true);
    Quarters(2);
    // Half a second of a 2-second clip.
    EXPECT_FLOAT_EQ(anim.State("Idle")->NormalizedTime(), 0.25f);
    // Pop was replaced before any step, so its sampler never ran.
    EXPECT_TRUE(samples.empty());
}

TEST_F(AnimationTest, SamplersSeeTheClipsNormalisedTime)
{
    anim.State("Pop")->SetNormalizedTime(0.5f);
    anim.Play("Pop");
    // Applies the current time at once, without a step, which gives the first 0.5.
    anim.Sample();
    Quarters(3);
    // A clip that runs past its end is applied at its end once more as it stops.
    EXPECT_EQ(samples, (std::vector<float>{0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_FALSE(anim.IsPlaying("Pop"));
}
}  // namespace
}  // namespace PexoraTest
