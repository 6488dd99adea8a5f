/*
 * Runs the whole application in a real window and judges the post-process stack from the saved
 * picture and from values read while it runs. Shot is the common path: it starts the application,
 * adds a patch of interface and an action that reaches the controller every frame, runs to the
 * frame limit and reads the screenshot. One test compares sizes and the patch's colour. The other
 * switches off one effect per run and compares the picture with an untouched one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/presentation/post_process/post_process_bloom.h"
#include "engine/presentation/post_process/post_process_color_grade_simple.h"
#include "engine/presentation/post_process/post_process_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/root/game_controller.h"
#include "platform/input/scripted_input_source.h"
#include "platform/object/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/window/sdl_window.h"
#include "tests/app/frame_action.h"
#include "tests/app/menu_picture.h"
#include "tests/app/scratch_folder.h"
#include "tests/common/gl_window.h"
#include "tests/common/png_reader.h"

namespace
{
using PexoraTest::CFrameAction;
using PexoraTest::DifferentShare;
using VelmoEngine::CPostProcessBase;
using VelmoEngine::CPostProcessController;

// The board of a new player's first arena, drawn into a window, with a patch of interface in the middle.
class GameViewPostProcessTest : public ::testing::Test
{
protected:
    // Enough frames must pass for the arena to load and draw, as only the final picture is
    // examined.
    static constexpr uint64_t kFrames = 20;
    static constexpr glm::vec4 kPatchColour{0.2f, 0.4f, 0.8f, 1.0f};
    static constexpr size_t kSceneColours = 48;

    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so machines without a display
        // context report a skip and not a failure.
        if (!PexoraTest::CanOpenGlWindow())
            GTEST_SKIP() << "no OpenGL 3.3 context can be made here, so the game's window cannot be drawn";
    }

    // The last frame's window; before each frame `prepare` may change the game camera's stack.
    std::optional<Platform::SImage> Shot(const std::string& tag,
                                         std::function<void(CPostProcessController&)> prepare = {})
    {
        // The tag names both the picture and the data folder, so runs with different tags share
        // neither. It has to be unique within a test and usable as a file name.
        const std::filesystem::path shot = scratch.Path() / (tag + ".png");
        Pexora::SAppOptions options;
        options.Frames = kFrames;
        // With the same seed and frame count in every shot, a difference between two pictures can
        // be put down to what `prepare` changed.
        options.Seed = 1;
        options.Screenshot = shot.string();
        options.DataDir = (scratch.Path() / ("data-" + tag)).string();
        Pexora::CApplication app(options);
        if (!app.Start(Platform::CSdlWindow::Create(), std::make_unique<Platform::CScriptedInputSource>()))
            return std::nullopt;
        Platform::CWorld& world = app.World();
        AddInterfacePatch(world);
        Platform::CObject& actor = world.CreateObject("Action");
        // The action has to survive scene loads, because the controller it looks for may only
        // appear with a later scene.
        world.DontDestroyOnLoad(actor);
        actor.AddComponent<CFrameAction>(
            [&world, prepare]
            {
                // Searched anew each frame, so no pointer is held across a scene load. Until a
                // controller exists the list is empty and `prepare` is not called; if there are
                // several, the first is used.
                std::vector<CPostProcessController*> found;
                world.FindObjectsOfType(found);
                if (!found.empty() && prepare)
                    prepare(*found.front());
            });
        // An ASSERT can't be used here, as it returns without a value and this method returns a
        // picture. The file is read only after Run has ended.
        EXPECT_EQ(app.Run(), Pexora::kExitOk);
        return PexoraTest::ReadPng(shot);
    }

    static void AddInterfacePatch(Platform::CWorld& world)
    {
        Platform::CObject& canvas = world.CreateObject("TestCanvas");
        world.DontDestroyOnLoad(canvas);
        // The high sort order is meant to put the patch above the game's own canvases, so that
        // nothing covers the pixel the tests sample.
        canvas.AddComponent<Platform::CCanvas>()->SetSortOrder(1000);
        Platform::CObject& patch = world.CreateObject("Patch", &canvas);
        auto* image = patch.AddComponent<Platform::CImage>();
        image->SetColor(kPatchColour);
        image->RectTransform()->SetSizeDelta({120.0f, 120.0f});
    }

    static glm::ivec3 CentrePixel(const Platform::SImage& image)
    {
        // Four bytes per pixel, row by row: in a 1280 by 720 picture the index is (360 * 1280 +
        // 640) * 4 = 1845760, where red is stored, followed by green and blue.
        const size_t at = (static_cast<size_t>(image.Height / 2) * image.Width + image.Width / 2) * 4;
        return {image.Rgba[at], image.Rgba[at + 1], image.Rgba[at + 2]};
    }

    PexoraTest::CScratchFolder scratch;
};

// The view goes through the stack at the quality's render size; the interface comes after it, untouched.
TEST_F(GameViewPostProcessTest, TheViewIsComposedAtTheQualitysSizeAndTheInterfaceDrawnOverIt)
{
    // The two sizes start out different, so their comparison can't succeed by default if the
    // callback never ran.
    glm::ivec2 renderSize{0};
    glm::ivec2 qualitySize{-1};
    glm::ivec2 bloomSize{0};
    const std::optional<Platform::SImage> frame = Shot(
        "composed",
        [&](CPostProcessController& controller)
        {
            // The callback runs every frame, so the values of the last frame are the ones
            // compared. A failed ASSERT leaves only this callback, not the test.
            ASSERT_NE(controller.RenderInput(), nullptr);
            const VelmoEngine::SRenderImageConfig config = controller.RenderInput()->GetConfig();
            renderSize = {config.width, config.height};
            qualitySize =
                Pexora::CGameController::Instance()->PlayerDataManager()->Settings().RawScreenSize();
            bloomSize = controller.GetPostProcessModule<VelmoEngine::CPostProcessBloom>()->LastExtractSize();
        });
    ASSERT_TRUE(frame);
    EXPECT_EQ(renderSize, qualitySize);
    // The bloom works on what the camera rendered: at most 720 rows of it, in its proportions.
    const int rows = std::min(renderSize.y, VelmoEngine::CPostProcessBloom::kMaxRows);
    // The multiplication comes before the integer division to keep precision: a 1920 by 1080 view
    // gives 720 rows and 720 * 1920 / 1080 = 1280 columns. A view of 720 rows or fewer keeps its
    // own size.
    EXPECT_EQ(bloomSize, glm::ivec2(rows * renderSize.x / renderSize.y, rows));
    EXPECT_GE(PexoraTest::CountColours(*frame, kSceneColours), kSceneColours) << "the scene shows";
    const glm::ivec3 patch = CentrePixel(*frame);
    // Adding a half before truncating rounds to the nearest byte, so 0.2, 0.4 and 0.8 become 51,
    // 102 and 204. The check allows one step either way for rounding in the drawing.
    const glm::ivec3 expected = glm::ivec3(glm::vec3(kPatchColour) * 255.0f + 0.5f);
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(patch[channel], expected[channel], 1) << "the colour grade did not reach the interface";
}

TEST_F(GameViewPostProcessTest, EachEffectTheGameTurnsOnShowsInTheWindow)
{
    struct SCase
    {
        // Also serves as the tag of the shot, so it must differ from "full" and from the other
        // cases.
        const char* Name;
        std::function<CPostProcessBase*(CPostProcessController&)> Effect;
    };
    const SCase cases[] = {
        {"bloom",
         [](CPostProcessController& c) { return c.GetPostProcessModule<VelmoEngine::CPostProcessBloom>(); }},
        {"colour grade", [](CPostProcessController& c)
         { return c.GetPostProcessModule<VelmoEngine::CPostProcessColorGradeSimple>(); }},
    };
    // Taken once and used as the reference for both cases.
    const std::optional<Platform::SImage> full = Shot("full");
    ASSERT_TRUE(full);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        bool turnedOn = false;
        const std::optional<Platform::SImage> without = Shot(c.Name,
                                                             [&](CPostProcessController& controller)
                                                             {
                                                                 CPostProcessBase* effect =
                                                                     c.Effect(controller);
                                                                 ASSERT_NE(effect, nullptr);
                                                                 // The next line switches the effect off, so later
                                                                 // frames may read false. The OR keeps the first
                                                                 // sighting, which shows that the game itself had it
                                                                 // on.
                                                                 turnedOn = turnedOn || effect->isEnabled;
                                                                 // Repeated every frame, so an effect that is created
                                                                 // or turned on again later is off as well.
                                                                 effect->isEnabled = false;
                                                             });
        ASSERT_TRUE(without);
        EXPECT_TRUE(turnedOn) << "the game's stack has it on";
        // More than a hundredth of the picture has to change, which a few stray pixels would not
        // reach.
        EXPECT_GT(DifferentShare(*full, *without), 0.01);
        EXPECT_EQ(CentrePixel(*full), CentrePixel(*without)) << "the interface is the same either way";
    }
}
}  // namespace
