/*
 * Checks how the application wires input, interface and scene together, using a headless window
 * and a scripted player. Start builds the application and a one-button canvas, and adds an action
 * that receives the frame number. Each test then calls Run, does its probing inside that action
 * and compares the results afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/application.h"
#include "game/model/input/layer.h"
#include "game/model/input/ui_pointer_raycaster.h"
#include "game/model/systems/game_platform.h"
#include "platform/input/scripted_input_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clickable.h"
#include "platform/ui/image.h"
#include "platform/window/headless_window.h"
#include "tests/app/frame_action.h"
#include "tests/app/scratch_folder.h"
#include "tests/common/log_capture.h"

namespace
{
using Pexora::CApplication;
using Pexora::SGamePlatform;
using PexoraTest::CFrameAction;

// A headless game with a button in the middle of its window, on the interface layer, and a
// scripted player.
class ApplicationInterfaceTest : public ::testing::Test
{
protected:
    // The button is 200 high around y 480, so at one canvas unit per window point it spans 380 to
    // 580. A y of 100 is clearly outside, while x is the same for both points.
    static constexpr glm::vec2 kOnButton{270.0f, 480.0f};  // [Units: window points, origin top left]
    static constexpr glm::vec2 kOffButton{270.0f, 100.0f};

    void Start(uint64_t frames, std::function<void(uint64_t)> action)
    {
        Pexora::SAppOptions options;
        options.Headless = true;
        options.Frames = frames;
        options.DataDir = (scratch.Path() / "data").string();
        app = std::make_unique<CApplication>(options);
        auto input = std::make_unique<Platform::CScriptedInputSource>();
        // The raw pointer is taken before the source is moved into the application, which owns it
        // from then on; the tests use it only while the application lives.
        player = input.get();
        ASSERT_TRUE(app->Start(std::make_unique<Platform::CHeadlessWindow>(), std::move(input)));

        Platform::CWorld& world = app->World();
        Platform::CObject& canvas = world.CreateObject("Hud");
        canvas.AddComponent<Platform::CCanvas>();
        button = &world.CreateObject("Button", &canvas);
        button->SetLayer(Pexora::CLayer::UI);
        button->AddComponent<Platform::CImage>()->RectTransform()->SetSizeDelta({400.0f, 200.0f});
        button->AddComponent<Platform::CClickable>()->OnClick().AddListener([this] { ++clicks; });
        // Created last, so the button already exists when the action first runs.
        world.CreateObject("Action").AddComponent<CFrameAction>(std::move(action));
    }

    std::vector<Platform::CObject*> UnderPointer(glm::vec2 point) const
    {
        // Works only during the run, from inside the action: the raycaster pointer is null once
        // Run has returned.
        std::vector<Platform::CObject*> hits;
        SGamePlatform::Get().UiRaycaster->RaycastAll(point, hits);
        return hits;
    }

    // Declared before app, and so destroyed after it: the data folder outlives the application
    // that uses it.
    PexoraTest::CScratchFolder scratch;
    std::unique_ptr<CApplication> app;
    Platform::CScriptedInputSource* player = nullptr;
    Platform::CObject* button = nullptr;
    int clicks = 0;
};

TEST_F(ApplicationInterfaceTest, TheGameAsksTheInterfaceWhatLiesUnderThePointer)
{
    // Both lists are filled by reference from inside the action and outlive the run, so they can
    // be checked after it.
    std::vector<Platform::CObject*> on;
    std::vector<Platform::CObject*> off;
    Start(3,
          [&](uint64_t frame)
          {
              if (frame != 2)
                  return;
              on = UnderPointer(kOnButton);
              off = UnderPointer(kOffButton);
          });
    EXPECT_EQ(app->Run(), Pexora::kExitOk);

    // Compares addresses only and dereferences no object, so it does not matter whether the button
    // still exists after the run. Exact equality also rules out other objects or duplicates under
    // the pointer.
    EXPECT_EQ(on, std::vector<Platform::CObject*>{button});
    EXPECT_TRUE(off.empty());
    EXPECT_EQ(SGamePlatform::Get().UiRaycaster, nullptr) << "gone with the interface";
    EXPECT_EQ(SGamePlatform::Get().Input, nullptr);
}

TEST_F(ApplicationInterfaceTest, TheInterfaceHearsTheGamesInput)
{
    // The press and the release fall in separate frames, as from a real player, and a run of six
    // leaves frames after the release for the click to arrive.
    Start(6,
          [&](uint64_t frame)
          {
              if (frame == 2)
                  player->PressButton(0, kOnButton);
              else if (frame == 3)
                  player->ReleaseButton(0, kOnButton);
          });
    EXPECT_EQ(app->Run(), Pexora::kExitOk);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ApplicationInterfaceTest, TheSceneIsDrawnBeforeTheInterface)
{
    // Capturing begins before Start, so messages logged while the application is being set up are
    // seen too.
    const PexoraTest::CLogCapture log;
    size_t drawnQuads = 0;
    Start(3,
          [&](uint64_t frame)
          {
              // The draw list is read while the game runs, and only its size is kept for the check
              // after the run.
              if (frame == 2)
                  drawnQuads = app->UiSystem().DrawList().Quads().size();
          });
    EXPECT_EQ(app->Run(), Pexora::kExitOk);
    // The order is checked by the absence of a log message, which alone would also hold if no
    // interface were drawn; the quad count below rules that out.
    EXPECT_FALSE(log.Contains("made after the interface"));
    EXPECT_GT(drawnQuads, 0u) << "the button was drawn";
}
}  // namespace
