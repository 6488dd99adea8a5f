/*
 * Steps a world in frames of 1/64 s and records which sprite an image shows after each one, to
 * check the timing of a frame-by-frame animation. The fixture sets three sprites lasting 8, 16 and
 * 8 steps, so one loop takes 32. Tests compare whole runs of sprites, which catches a change that
 * comes a single step early or late.
 */
#include "engine/presentation/menus/image_frames_animator.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/object/world.h"

namespace
{
using VelmoEngine::CImageFramesAnimator;

// Binary fractions keep the clock exact, so frame changes fall on known frames.
constexpr double kFrame = 1.0 / 64.0;
constexpr uint32_t kA = 11;
constexpr uint32_t kB = 12;
constexpr uint32_t kC = 13;

class ImageFramesAnimatorTest : public ::testing::Test
{
protected:
    ImageFramesAnimatorTest()
    {
        image = world.CreateObject("Image").AddComponent<Platform::CImage>();
        animator = world.CreateObject("Animator").AddComponent<CImageFramesAnimator>();
        animator->SetImage(image);
        // Frame 1 stays 0.25 s, the others the default 0.125 s.
        animator->SetFrames({kA, kB, kC}, {{1, 0.25f}}, 0.125f);
    }

    // The sprite shown in each of the next frames.
    std::vector<uint32_t> Run(int frames)
    {
        std::vector<uint32_t> shown;
        for (int i = 0; i < frames; ++i)
        {
            world.Step(kFrame);
            shown.push_back(image->Sprite());
        }
        return shown;
    }

    static std::vector<uint32_t> Repeat(uint32_t sprite, int frames)
    {
        return std::vector<uint32_t>(frames, sprite);
    }

    Platform::CWorld world;
    Platform::CImage* image = nullptr;
    CImageFramesAnimator* animator = nullptr;
};

TEST_F(ImageFramesAnimatorTest, ShowsEachFrameForItsTimeInALoop)
{
    // The 40 steps cover one loop, 8 + 16 + 8, and the first 8 steps of the next, which proves the
    // return to the first sprite.
    std::vector<uint32_t> expected = Repeat(kA, 8);
    for (const auto& part : {Repeat(kB, 16), Repeat(kC, 8), Repeat(kA, 8)})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(Run(40), expected);
}

TEST_F(ImageFramesAnimatorTest, StartsOverWhenShownAgainAndStopsWhenAsked)
{
    // Eight steps of kA and four of kB, so the animation is interrupted in the middle of a frame.
    Run(12);
    EXPECT_EQ(image->Sprite(), kB);
    animator->Object().SetActive(false);
    EXPECT_FALSE(animator->IsRunning());
    // Started between frames, the first frame shows at once and for the seven frames after.
    animator->Object().SetActive(true);
    EXPECT_EQ(image->Sprite(), kA) << "a second showing starts from the first frame";
    EXPECT_EQ(Run(7), Repeat(kA, 7));
    EXPECT_EQ(Run(1).back(), kB);

    animator->StopAnimate();
    animator->StartAnimate();
    EXPECT_EQ(Run(7), Repeat(kA, 7)) << "a restart within the frame runs one animation, not two";
    // Had the stopped run survived, it would put up kC within these 16 steps, since its own kB
    // began eight steps before them.
    EXPECT_EQ(Run(16), Repeat(kB, 16));
}

// Does without the fixture, which would set frames. Neither the automatic start nor an explicit
// one may leave an animation running.
TEST(ImageFramesAnimatorEmptyTest, WithoutFramesNothingRuns)
{
    Platform::CWorld world;
    auto* animator = world.CreateObject("Animator").AddComponent<CImageFramesAnimator>();
    world.Step(kFrame);
    animator->StartAnimate();
    world.Step(kFrame);
    EXPECT_FALSE(animator->IsRunning());
}
}  // namespace
