/*
 * Checks the post-process controller, its stack, the effects and the composer on a device that
 * records draw calls, so passes, targets and material settings can be inspected directly. The
 * fixture wires a camera, a controller and a stack with a fixed-size input; a test adds effects,
 * calls Init and then either steps the world for a whole frame or applies the stack to a texture.
 * Effects run in list order, may hand a new input to those after them, and can set keywords and
 * textures on the composer's material. Later tests cover custom renders, swapped stacks and the
 * default input size.
 */
#include "engine/presentation/post_process/post_process_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/presentation/batching/graphics.h"
#include "engine/presentation/post_process/post_process_bloom.h"
#include "engine/presentation/post_process/post_process_blur.h"
#include "engine/presentation/post_process/post_process_color_grade_lut.h"
#include "engine/presentation/post_process/post_process_color_grade_simple.h"
#include "engine/presentation/post_process/post_process_fake_dof.h"
#include "engine/presentation/post_process/post_process_shaders.h"
#include "engine/presentation/post_process/render_input.h"
#include "platform/device/graphics_settings.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/render3d/render_system.h"
#include "platform/render3d/texture.h"
#include "tests/common/log_capture.h"
#include "tests/common/recording_graphics_device.h"

namespace
{
using namespace VelmoEngine;
using PexoraTest::CRecordingGraphicsDevice;
using Platform::ShaderPropertyToId;

constexpr int kMainTex = ShaderPropertyToId("_MainTex");
constexpr int kBloomTex = ShaderPropertyToId("_BloomTex");
constexpr int kBloomIntensity = ShaderPropertyToId("_BloomIntensity");
constexpr int kDoFBlur = ShaderPropertyToId("_DoFBlur");
constexpr int kDoFMask = ShaderPropertyToId("_DoFMask");

// A render input of a fixed size, so tests need no screen.
class CFixedRenderInput final : public CRenderInputBase
{
public:
    CFixedRenderInput(int width, int height) : m_width(width), m_height(height) {}
    SRenderImageConfig GetConfig() const override
    {
        return {4, m_width, m_height, 24, Platform::ETextureFilter::Bilinear, "Input"};
    }

private:
    int m_width;
    int m_height;
};

// Counts the calls the stack and the controller make.
class CCountingEffect final : public CPostProcessBase
{
public:
    void Init(CPostProcessStack& stack) override
    {
        CPostProcessBase::Init(stack);
        ++inits;
    }
    void DoCleanup() override { ++cleanups; }
    // Leaves the new input untouched, so the effects after it and the composer go on with the
    // input they would have had.
    void Apply(Platform::CRenderTexture* input, Platform::CRenderTexture*& /*newInput*/) override
    {
        ++applies;
        lastInput = input;
    }
    void OnAfterRenderCompleted() override { ++completions; }

    int inits = 0;
    int cleanups = 0;
    int applies = 0;
    int completions = 0;
    Platform::CRenderTexture* lastInput = nullptr;
};

class PostProcessTest : public ::testing::Test
{
protected:
    // Nothing is initialised here: a test first adds its effects and then calls Init on the
    // controller, which initialises the stack.
    PostProcessTest()
    {
        Platform::CObject& object = world.CreateObject("GameCamera");
        camera = object.AddComponent<Platform::CCamera>();
        controller = object.AddComponent<CPostProcessController>();
        stack = std::make_shared<CPostProcessStack>();
        stack->composer = std::make_shared<CPostProcessComposerToBackbuffer>();
        stack->renderInput = std::make_shared<CFixedRenderInput>(1920, 1080);
        controller->defaultPostProcessStack = stack;
    }

    // Appends, so the order of calls is the order in which the effects run. Call it before Init,
    // or install the stack again afterwards, so that the new effect is initialised.
    template <typename T>
    std::shared_ptr<T> Add(bool enabled = true)
    {
        auto effect = std::make_shared<T>();
        effect->isEnabled = enabled;
        stack->postProcesses.push_back(effect);
        return effect;
    }

    // The frame's composition onto the screen.
    CRecordingGraphicsDevice::SDraw RenderFrame()
    {
        device.Forget();
        world.Step(0.016);
        const auto composed = device.DrawsOf(CPostProcessShaders::kCompose);
        EXPECT_EQ(composed.size(), 1u);
        // The expectation above does not stop the function, so an empty record must be handled
        // before back() is called; the blank draw lets the test go on and report.
        if (composed.empty())
            return {nullptr, {}, "", 0, nullptr, {0, 0}, Platform::CMaterial(), glm::mat4(1.0f), false};
        return composed.back();
    }

    // One pass of the stack over a texture of that size, as the after-render hook runs it.
    Platform::CRenderTexture* ApplyTo(int width, int height)
    {
        // This texture is still in use when the function returns. A test calls
        // OnAfterRenderCompleted to give back what the effects took, and must release the returned
        // input itself if it counts temporaries.
        Platform::CRenderTexture* input = device.Temporaries().GetTemporary({width, height, 24, 4});
        device.Forget();
        stack->ApplyPostprocess(input);
        return input;
    }

    // Declaration order matters: the render system is built from the world and the device, so it
    // comes after both and is destroyed before them.
    Platform::CWorld world;
    CRecordingGraphicsDevice device{{1920, 1080}};
    Platform::CRenderSystem system{world, device};
    Platform::CCamera* camera = nullptr;
    CPostProcessController* controller = nullptr;
    std::shared_ptr<CPostProcessStack> stack;
};

TEST_F(PostProcessTest, WithNoEffectEnabledTheRenderedViewIsComposedUnchanged)
{
    Add<CPostProcessBloom>(false)->blur = std::make_shared<CPostProcessBlur>();
    Add<CPostProcessFakeDoF>(false);
    Add<CPostProcessColorGradeSimple>(false);
    controller->Init();

    const auto composed = RenderFrame();
    EXPECT_EQ(composed.Target, nullptr) << "onto the screen";
    EXPECT_EQ(composed.Mesh, &CGraphics::FullScreenQuad());
    for (const char* keyword : {"_BLOOM_ENABLED", "_DOF_ENABLED", "_SIMPLE_COLOR_GRADE"})
        EXPECT_FALSE(composed.Material.IsKeywordEnabled(keyword)) << keyword;
    const Platform::CTexture* input = composed.Material.FindTexture(kMainTex);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->Width(), 1920);
    EXPECT_EQ(device.Draws().size(), 1u) << "no effect drew";
    EXPECT_FALSE(composed.Material.FindTexture(kBloomTex)) << "a disabled bloom passes nothing";
    EXPECT_FALSE(composed.Material.FindFloat(kBloomIntensity));
    EXPECT_EQ(device.Temporaries().InUseCount(), 0u) << "every texture of the frame went back";
    EXPECT_EQ(camera->TargetTexture(), nullptr);
}

TEST_F(PostProcessTest, BloomOfAFullHdViewWorksOn720RowsAndHalvesThemFourTimes)
{
    auto bloom = Add<CPostProcessBloom>();
    bloom->blur = std::make_shared<CPostProcessBlur>();
    controller->Init();

    ApplyTo(1920, 1080);
    // The extract keeps the aspect ratio: 1920 * 720 / 1080 = 1280.
    EXPECT_EQ(bloom->LastExtractSize(), glm::ivec2(1280, 720));
    const glm::ivec2 levels[] = {{1280, 720}, {640, 360}, {320, 180}, {160, 90}};
    ASSERT_EQ(bloom->blur->LastIterations(), 4);
    for (size_t i = 0; i < 4; ++i)
    {
        const Platform::CRenderTexture* level = bloom->blur->CachedTextures()[i];
        EXPECT_EQ(glm::ivec2(level->Width(), level->Height()), levels[i]) << "level " << i;
    }
    const auto blurs = device.DrawsOf(CPostProcessShaders::kBlurKawase);
    // Draws 0 to 3 fill the four levels downwards, so index 3 is the smallest; 4 to 6 go back up,
    // and the last one, in pass 1, lands in the texture the composer reads.
    ASSERT_EQ(blurs.size(), 7u) << "four levels down, three up";
    EXPECT_EQ(blurs[3].TargetSize, glm::ivec2(160, 90));
    EXPECT_EQ(blurs[6].Pass, 1);
    EXPECT_EQ(blurs[6].Target, bloom->blur->BlurredTexture());

    const auto composed = device.DrawsOf(CPostProcessShaders::kCompose).at(0);
    EXPECT_TRUE(composed.Material.IsKeywordEnabled(CPostProcessBloom::kComposeKeyword));
    EXPECT_EQ(composed.Material.FindTexture(kBloomTex), bloom->blur->BlurredTexture());
    EXPECT_FLOAT_EQ(*composed.Material.FindFloat(kBloomIntensity), 1.0f);
    stack->OnAfterRenderCompleted();
    EXPECT_EQ(bloom->blur->BlurredTexture(), nullptr);
}

TEST_F(PostProcessTest, BlurLevelsNeverFallBelowOnePixel)
{
    struct SCase
    {
        int Width, Height, Iterations;
        float InitialDownsample;
        int ExpectedIterations;
    };
    // Levels halve until a side would drop below one pixel or the iteration count is reached. For
    // 8 x 4 the level after 2 x 1 would have no rows, so three remain even when 16 or 100 are
    // asked for; 300 x 1 cannot be halved at all.
    const SCase cases[] = {
        {8, 4, 16, 1.0f, 3},   // 8 x 4, 4 x 2, 2 x 1
        {8, 4, 100, 1.0f, 3},  // more than the 16 slots asked for
        {300, 1, 4, 1.0f, 1},  // one row only
        {64, 64, 0, 1.0f, 1},  // at least one level
        {64, 64, 4, 0.0f, 1},  // no rows asked for: one pixel
    };
    auto blur = Add<CPostProcessBlur>();
    controller->Init();
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        blur->downsampleIterations = c.Iterations;
        blur->initialDownsample = c.InitialDownsample;
        ApplyTo(c.Width, c.Height);
        EXPECT_EQ(blur->LastIterations(), c.ExpectedIterations);
        for (const auto& draw : device.DrawsOf(CPostProcessShaders::kBlurKawase))
        {
            EXPECT_GE(draw.TargetSize.x, 1);
            EXPECT_GE(draw.TargetSize.y, 1);
        }
        stack->OnAfterRenderCompleted();
    }
}

TEST_F(PostProcessTest, FakeDepthOfFieldNeedsAnEnabledBlurBeforeItElseItIsSkippedWithALogLine)
{
    Platform::CTexture2D mask(1, 1, {255, 255, 255, 255});
    PexoraTest::CLogCapture log;
    auto dof = Add<CPostProcessFakeDoF>();
    dof->dofMask = &mask;
    controller->Init();

    auto composed = RenderFrame();
    // The second frame is there for the log count: the skip message must not repeat.
    RenderFrame();
    EXPECT_FALSE(composed.Material.IsKeywordEnabled(CPostProcessFakeDoF::kComposeKeyword));
    EXPECT_EQ(composed.Material.FindTexture(kDoFBlur), nullptr);
    EXPECT_EQ(log.Count("fake depth of field skipped"), 1u) << "once, not every frame";

    auto late = Add<CPostProcessBlurForDoF>();
    // Installing the same stack again initialises the blur that was just appended. It runs after
    // the depth of field effect, so its result comes too late in the frame.
    controller->SetPostProcessStack(stack);
    composed = RenderFrame();
    EXPECT_FALSE(composed.Material.IsKeywordEnabled(CPostProcessFakeDoF::kComposeKeyword)) << "blur after it";

    // Now the order is right, but a disabled blur must count the same as no blur.
    stack->postProcesses = {late, dof};
    late->isEnabled = false;
    EXPECT_FALSE(RenderFrame().Material.IsKeywordEnabled(CPostProcessFakeDoF::kComposeKeyword)) << "blur off";

    late->isEnabled = true;
    log.Clear();
    composed = RenderFrame();
    EXPECT_TRUE(composed.Material.IsKeywordEnabled(CPostProcessFakeDoF::kComposeKeyword));
    EXPECT_EQ(composed.Material.FindTexture(kDoFMask), &mask);
    EXPECT_NE(composed.Material.FindTexture(kDoFBlur), nullptr);
    EXPECT_FALSE(log.Contains("skipped"));
    for (const auto& draw : device.DrawsOf(CPostProcessShaders::kBlurKawase))
        EXPECT_EQ(draw.Mesh, &late->DofBlitMesh()) << "only the bands are drawn";
    // Two separate quads, vertices 0 to 3 and 4 to 7, with two triangles each; no triangle joins
    // them, so the rows between the bands stay undrawn.
    EXPECT_EQ(late->DofBlitMesh().Indices(), (std::vector<uint32_t>{0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6}));
}

TEST_F(PostProcessTest, GradingEffectsReplaceTheInputOfTheEffectsAfterThem)
{
    Platform::CTexture2D lut(4, 2, std::vector<uint8_t>(4 * 2 * 4, 128));
    auto grade = Add<CPostProcessColorGradeLUT>();
    grade->lutTexture = &lut;
    auto simple = Add<CPostProcessColorGradeSimple>();
    auto after = Add<CCountingEffect>();
    controller->Init();

    Platform::CRenderTexture* input = ApplyTo(320, 200);
    const auto graded = device.DrawsOf(CPostProcessShaders::kLutColorGrading).at(0);
    // The chain is followed by texture address: input to LUT pass, LUT target to matrix pass,
    // matrix target to both the counting effect and the composer.
    EXPECT_EQ(graded.Material.FindTexture(kMainTex), input);
    EXPECT_EQ(graded.Material.FindTexture(ShaderPropertyToId("_LUT")), &lut);
    EXPECT_EQ(graded.Target->AntiAliasing(), 4) << "of the input's kind";
    const auto matrixed = device.DrawsOf(CPostProcessShaders::kColorCorrectionSimple).at(0);
    EXPECT_EQ(matrixed.Material.FindTexture(kMainTex), graded.Target);
    EXPECT_EQ(after->lastInput, matrixed.Target);
    const auto composed = device.DrawsOf(CPostProcessShaders::kCompose).at(0);
    EXPECT_EQ(composed.Material.FindTexture(kMainTex), matrixed.Target);
    EXPECT_TRUE(composed.Material.IsKeywordEnabled(CPostProcessColorGradeSimple::kComposeKeyword));

    // Completion returns the effects' targets, while the input has to be released by hand because
    // ApplyTo took it; both are needed for the count to reach zero.
    stack->OnAfterRenderCompleted();
    device.Temporaries().ReleaseTemporary(input);
    EXPECT_EQ(device.Temporaries().InUseCount(), 0u);

    PexoraTest::CLogCapture log;
    // Without a table the effect must skip its draw and log the reason, rather than draw with an
    // empty slot.
    grade->lutTexture = nullptr;
    ApplyTo(320, 200);
    EXPECT_TRUE(device.DrawsOf(CPostProcessShaders::kLutColorGrading).empty());
    EXPECT_TRUE(log.Contains("LUT colour grading skipped"));
}

TEST(PostProcessColorMatrixTest, NeutralSettingsGiveTheIdentityAndNoSaturationTheLuminance)
{
    // Compared exactly, so the neutral matrix must come out free of rounding error, not merely
    // close to the identity.
    EXPECT_EQ(CPostProcessColorGradeSimple::BuildColorMatrix({}), glm::mat4(1.0f));

    CPostProcessColorGradeSimple::SSettings grey;
    grey.saturation = 0.0f;
    const glm::vec4 colour(0.2f, 0.5f, 0.9f, 1.0f);
    const glm::vec4 out = CPostProcessColorGradeSimple::BuildColorMatrix(grey) * colour;
    // About 0.0617 + 0.3047 + 0.0738 = 0.4402; with no saturation each colour channel gets this
    // same value.
    const float luminance = 0.3086f * 0.2f + 0.6094f * 0.5f + 0.082f * 0.9f;
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(out[channel], luminance, 1e-5f);

    // Offsets come first, brightness last: (v + offset - 0.5) x contrast + 0.5 + brightness - 1.
    CPostProcessColorGradeSimple::SSettings mixed;
    mixed.ROffset = 0.1f;
    mixed.contrast = 2.0f;
    mixed.brightness = 1.25f;
    const glm::vec4 graded = CPostProcessColorGradeSimple::BuildColorMatrix(mixed) * colour;
    // Red: (0.3 - 0.5) * 2 + 0.5 + 0.25 = 0.35. Green has no offset and sits on the pivot 0.5, so
    // contrast leaves it alone and brightness lifts it to 0.75.
    EXPECT_NEAR(graded.r, (0.2f + 0.1f - 0.5f) * 2.0f + 0.5f + 0.25f, 1e-5f);
    EXPECT_NEAR(graded.g, (0.5f - 0.5f) * 2.0f + 0.5f + 0.25f, 1e-5f);
    EXPECT_NEAR(graded.a, 1.0f, 1e-6f);
}

TEST_F(PostProcessTest, CustomRenderBypassesThePostProcessPathAndRestoresTheCamera)
{
    auto counting = Add<CCountingEffect>();
    controller->Init();
    // Mask and background get values that differ from those of the custom render (0b0100 and
    // black), so a missing restore would show.
    camera->SetCullingMask(0b1010);
    const glm::vec4 sky(0.5f, 0.6f, 0.7f, 1.0f);
    camera->SetBackgroundColor(sky);
    Platform::CRenderTexture* extra = device.Temporaries().GetTemporary({64, 64});

    device.Forget();
    controller->CustomRender(0b0100, extra);
    EXPECT_EQ(counting->applies, 0) << "the hooks did nothing";
    EXPECT_TRUE(device.DrawsOf(CPostProcessShaders::kCompose).empty());
    EXPECT_EQ(device.LastClearColour(), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)) << "on black";
    EXPECT_EQ(camera->CullingMask(), 0b1010);
    EXPECT_EQ(camera->TargetTexture(), nullptr);
    EXPECT_EQ(camera->BackgroundColor(), sky);

    // The bypass must end with the custom render: the next ordinary frame applies the stack and
    // completes it exactly once.
    RenderFrame();
    EXPECT_EQ(counting->applies, 1) << "a normal render runs the stack again";
    EXPECT_EQ(counting->completions, 1);
}

TEST_F(PostProcessTest, InstallingAStackCleansUpTheOldOneAndInitialisesEachEffectOnce)
{
    auto first = Add<CCountingEffect>();
    controller->Init();
    EXPECT_EQ(first->inits, 1);
    EXPECT_TRUE(stack->composer->IsInitialized());
    EXPECT_NE(stack->composer->Material(), nullptr);
    // Looked up by type: an effect in the current stack is found, a type it lacks gives null.
    EXPECT_EQ(controller->GetPostProcessModule<CCountingEffect>(), first.get());
    EXPECT_EQ(controller->GetPostProcessModule<CPostProcessBloom>(), nullptr);
    EXPECT_EQ(controller->Camera(), camera);
    EXPECT_EQ(controller->RenderInput(), stack->renderInput.get());

    auto other = std::make_shared<CPostProcessStack>();
    auto second = std::make_shared<CCountingEffect>();
    other->postProcesses.push_back(second);
    controller->SetPostProcessStack(other);
    EXPECT_EQ(first->cleanups, 1);
    EXPECT_EQ(second->inits, 1);
    EXPECT_EQ(controller->PostProcessStack(), other.get());

    // Null falls back to the default stack and still cleans up the one being replaced.
    controller->SetPostProcessStack(nullptr);
    EXPECT_EQ(second->cleanups, 1);
    EXPECT_EQ(controller->PostProcessStack(), stack.get()) << "none given: the default";
    EXPECT_EQ(first->inits, 1) << "an initialised effect is not initialised again";
    // Disabling the asset clears the initialised state, so installing the stack again runs Init a
    // second time.
    first->OnAssetDisabled();
    controller->SetPostProcessStack(nullptr);
    EXPECT_EQ(first->inits, 2) << "until its asset was switched off";

    world.Destroy(&controller->Object());
    world.Step(0.016);
    // One cleanup came from the swap to the other stack, one from installing the default over
    // itself, and one from destroying the controller's object.
    EXPECT_EQ(first->cleanups, 3) << "and on teardown";
}

TEST_F(PostProcessTest, StackSwappedForOneSharingItsComposerLeavesNoKeywordOfTheOldEffectsOn)
{
    auto bloom = Add<CPostProcessBloom>();
    bloom->blur = std::make_shared<CPostProcessBlur>();
    controller->Init();
    EXPECT_TRUE(RenderFrame().Material.IsKeywordEnabled(CPostProcessBloom::kComposeKeyword));

    auto other = std::make_shared<CPostProcessStack>();
    // Both stacks share one composer and therefore its material, so a keyword set for the bloom
    // would survive the swap unless it is switched off.
    other->composer = stack->composer;
    other->renderInput = stack->renderInput;
    other->postProcesses.push_back(std::make_shared<CPostProcessColorGradeSimple>());
    controller->SetPostProcessStack(other);
    EXPECT_FALSE(RenderFrame().Material.IsKeywordEnabled(CPostProcessBloom::kComposeKeyword))
        << "it would add the bloom of an earlier frame";
}

TEST_F(PostProcessTest, ComposerIntoARenderTextureSaysOnceThatItIsNotImplemented)
{
    stack->composer = std::make_shared<CPostProcessComposerToRenderTexture>();
    controller->Init();
    PexoraTest::CLogCapture log;
    device.Forget();
    // Two frames, so that a message logged per frame would be counted twice.
    world.Step(0.016);
    world.Step(0.016);
    EXPECT_TRUE(device.DrawsOf(CPostProcessShaders::kCompose).empty());
    EXPECT_EQ(log.Count("not implemented"), 1u);
    EXPECT_EQ(device.Temporaries().InUseCount(), 0u);
}

TEST(RenderInputTest, EngineDefaultIsAFifthOfTheScreenWithFourSamples)
{
    // Set before the world is created, which is when the size is taken. A fifth of 1080 x 1920 is
    // 216 x 384.
    Platform::CGraphicsSettings::Get().SetScreenSize({1080, 1920});
    Platform::CWorld world;  // a new run takes the screen size again
    const SRenderImageConfig config = CRenderInput().GetConfig();
    EXPECT_EQ(config.width, 216);
    EXPECT_EQ(config.height, 384);
    EXPECT_EQ(config.aaSteps, 4);
    EXPECT_EQ(config.depth, 16);
    EXPECT_EQ(config.filterMode, Platform::ETextureFilter::Bilinear);
    EXPECT_EQ(config.name, "Input");
    EXPECT_EQ(CRenderInput().GetRenderInput(), nullptr) << "no renderer, no texture";
}
}  // namespace
