/*
 * Runs the post-process stack on a real OpenGL device and compares the pixels that reach the
 * screen with those of the view that went in. The fixture draws a generated pattern into a
 * multisampled texture and reads it back once as the reference; each test then picks its effects,
 * composes and compares. Disabled effects, or a blur that nothing reads, must leave the bytes
 * identical, while a working effect must change them. Where no suitable context can be created,
 * the tests are skipped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/presentation/post_process/post_process_bloom.h"
#include "engine/presentation/post_process/post_process_blur.h"
#include "engine/presentation/post_process/post_process_color_grade_lut.h"
#include "engine/presentation/post_process/post_process_color_grade_simple.h"
#include "engine/presentation/post_process/post_process_fake_dof.h"
#include "engine/presentation/post_process/post_process_shaders.h"
#include "engine/presentation/post_process/post_process_stack.h"
#include "platform/object/world.h"
#include "platform/render3d/material.h"
#include "platform/render3d/render_system.h"
#include "platform/render3d/texture.h"
#include "tests/common/gl_test_device.h"

namespace
{
using namespace VelmoEngine;

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr int kLutSize = 16;

// Soft colours with a bright square in the middle, so every effect has something to work on.
std::vector<uint8_t> Pattern()
{
    std::vector<uint8_t> pixels;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            // The comparisons are strict, so the square covers x 25 to 39 and y 17 to 31, which
            // includes the centre texel 32, 24 sampled later.
            const bool bright = x > 24 && x < 40 && y > 16 && y < 32;
            // The gradients stay within a byte: red ends at 40 + 63 * 2 = 166, green at 30 + 47 *
            // 3 = 171, and blue falls to 120 - 63 = 57.
            pixels.push_back(bright ? 255 : static_cast<uint8_t>(40 + x * 2));
            pixels.push_back(bright ? 250 : static_cast<uint8_t>(30 + y * 3));
            pixels.push_back(bright ? 240 : static_cast<uint8_t>(120 - x));
            pixels.push_back(255);
        }
    return pixels;
}

// A strip LUT that turns every colour into its negative.
std::vector<uint8_t> InvertingLut()
{
    std::vector<uint8_t> pixels;
    // Red runs fastest, then blue, then green, so each blue step is a 16 x 16 tile and the strip
    // is 256 texels wide and 16 high.
    for (int green = 0; green < kLutSize; ++green)
        for (int blue = 0; blue < kLutSize; ++blue)
            for (int red = 0; red < kLutSize; ++red)
            {
                // Step 0 gives 255, step 1 gives 255 - 17 = 238 and step 15 gives 0.
                const auto level = [](int step)
                { return static_cast<uint8_t>(255 - step * 255 / (kLutSize - 1)); };
                pixels.insert(pixels.end(), {level(red), level(green), level(blue), 255});
            }
    return pixels;
}

// Top and bottom white, the middle black: the far and near parts of the view go soft.
std::vector<uint8_t> BandMask()
{
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 2; ++x)
        {
            const uint8_t value = y < 2 || y >= 6 ? 255 : 0;
            pixels.insert(pixels.end(), {value, value, value, 255});
        }
    return pixels;
}

class PostProcessGlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gl = PexoraTest::CGlTestDevice::Create(kWidth, kHeight);
        // Skipping returns from SetUp, so the members set below stay null; TearDown still runs,
        // and resetting the empty pointer does nothing.
        if (!gl)
            GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        system = std::make_unique<Platform::CRenderSystem>(world, gl->Device());
        stack.composer = std::make_shared<CPostProcessComposerToBackbuffer>();
        // The rendered view: the pattern drawn into a multisampled target as a camera would.
        source = std::make_unique<Platform::CTexture2D>(kWidth, kHeight, Pattern(),
                                                        Platform::ETextureFilter::Point);
        // Stays in use for the whole test, which is why the count checked later is one and not
        // zero.
        input = gl->Device().Temporaries().GetTemporary({kWidth, kHeight, 24, 4});
        copy = CPostProcessShaders::MakeMaterial(CPostProcessShaders::kCompose);
        gl->Device().Blit(source.get(), input, *copy, 0, true);
        // Read back from the target, not taken from Pattern(), so the reference already contains
        // whatever the copy did to the pixels.
        ASSERT_TRUE(gl->Device().ReadPixels(input, original));
    }

    void TearDown() override { system.reset(); }

    // What the stack puts on the screen.
    Platform::SImage Compose()
    {
        // Called on every composition because a test may swap the effect list between calls.
        stack.Init();
        stack.ApplyPostprocess(input);
        stack.OnAfterRenderCompleted();
        Platform::SImage screen;
        EXPECT_TRUE(gl->Device().ReadPixels(nullptr, screen));
        return screen;
    }

    std::unique_ptr<PexoraTest::CGlTestDevice> gl;
    Platform::CWorld world;
    std::unique_ptr<Platform::CRenderSystem> system;
    CPostProcessStack stack;
    std::unique_ptr<Platform::CTexture2D> source;
    Platform::CRenderTexture* input = nullptr;
    std::unique_ptr<Platform::CMaterial> copy;
    Platform::SImage original;
};

TEST_F(PostProcessGlTest, StackWithNoEffectEnabledReproducesItsInputExactly)
{
    auto bloom = std::make_shared<CPostProcessBloom>();
    bloom->blur = std::make_shared<CPostProcessBlur>();
    bloom->isEnabled = false;
    auto grade = std::make_shared<CPostProcessColorGradeSimple>();
    // Zero saturation would turn the view grey if the effect ran, so identical bytes show that the
    // disabled flag is honoured.
    grade->settings.saturation = 0.0f;
    grade->isEnabled = false;
    stack.postProcesses = {bloom, grade};
    const Platform::SImage screen = Compose();
    ASSERT_EQ(screen.Width, kWidth);
    ASSERT_EQ(screen.Height, kHeight);
    EXPECT_EQ(screen.Rgba, original.Rgba);
}

TEST_F(PostProcessGlTest, EachEffectEnabledAloneChangesTheView)
{
    Platform::CTexture2D lut(kLutSize * kLutSize, kLutSize, InvertingLut());
    Platform::CTexture2D mask(2, 8, BandMask());
    struct SCase
    {
        const char* Name;
        std::vector<std::shared_ptr<CPostProcessBase>> Effects;
    };
    auto bloom = std::make_shared<CPostProcessBloom>();
    bloom->blur = std::make_shared<CPostProcessBlur>();
    bloom->softKnee = {true, 0.7f, 0.5f};
    auto dof = std::make_shared<CPostProcessFakeDoF>();
    dof->dofMask = &mask;
    auto graded = std::make_shared<CPostProcessColorGradeLUT>();
    graded->lutTexture = &lut;
    auto grey = std::make_shared<CPostProcessColorGradeSimple>();
    grey->settings.saturation = 0.0f;
    const SCase cases[] = {
        {"bloom", {bloom}},
        {"fake depth of field over its blur", {std::make_shared<CPostProcessBlurForDoF>(), dof}},
        {"LUT grading", {graded}},
        {"matrix grading", {grey}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        stack.postProcesses = c.Effects;
        EXPECT_NE(Compose().Rgba, original.Rgba);
    }

    // The inverting table turns the bright square dark.
    stack.postProcesses = {graded};
    const Platform::SImage inverted = Compose();
    // Byte offset of texel 32, 24: (24 * 64 + 32) * 4 = 6272, its red channel.
    const size_t centre = (static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4;
    // The square's red is 255, which the table maps to 0; the margins of about 25 leave room for
    // filtering and rounding.
    EXPECT_GT(original.Rgba[centre], 230);
    EXPECT_LT(inverted.Rgba[centre], 25);
    EXPECT_EQ(gl->Device().Temporaries().InUseCount(), 1u) << "only the input is still out";
}

// A blur by itself only feeds other effects: the composer does not read it.
TEST_F(PostProcessGlTest, BlurWithoutAnEffectReadingItLeavesTheViewAsItIs)
{
    stack.postProcesses = {std::make_shared<CPostProcessBlur>()};
    EXPECT_EQ(Compose().Rgba, original.Rgba);
}
}  // namespace
