#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "app/application.h"
#include "engine/presentation/menus/menu_base.h"
#include "game/interface/menu_manager.h"
#include "game/interface/tutorial/tutorial_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/root/game_controller.h"
#include "platform/input/scripted_input_source.h"
#include "platform/object/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clickable.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/window/sdl_window.h"
#include "tests/app/frame_action.h"
#include "tests/app/menu_picture.h"
#include "tests/app/scratch_folder.h"
#include "tests/common/gl_window.h"
#include "tests/common/png_reader.h"

namespace PexoraTest
{
inline constexpr uint64_t kFrames = 90;

// One menu to picture: the label looked for and what is done every frame to open it.
struct SMenuShot
{
    const char* Name;
    SLabel Label;
    std::function<void(Pexora::CGameController&)> Act;
    std::string Data{};  // its own data folder; empty: the one the check is given
    uint64_t Frames = kFrames;
};

// Presses a button of an open menu by its node below the menu's root; false while it is not there.
inline bool Press(Pexora::CGameController& game, Pexora::EMenuId menuId, const char* node)
{
    auto* menu = game.MenuManager()->GetMenu<VelmoEngine::CMenuBase>(Pexora::ToInt(menuId));
    Platform::CObject* button =
        menu != nullptr && menu->IsActive() ? menu->Object().FindChild(node) : nullptr;
    auto* clickable = button != nullptr ? button->GetComponent<Platform::CClickable>() : nullptr;
    if (clickable == nullptr)
        return false;
    clickable->OnClick().Invoke();
    return true;
}

// Runs the game in an offscreen window and measures where a menu's label is drawn.
class MenusScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!CanOpenGlWindow())
            GTEST_SKIP() << "no OpenGL 3.3 context can be made here, so the game's window cannot be drawn";
    }

    // A data folder whose player is at that tutorial state: a short run sets it, and quitting saves it.
    std::string DataFolder(const std::string& tag, Pexora::ETutorialState tutorial)
    {
        return DataFolder(tag, [tutorial](Pexora::CPlayerDataManager& data)
                          { data.Progress().SetTutorialState(tutorial); });
    }
    // The same with whatever the player's data should hold.
    std::string DataFolder(const std::string& tag, std::function<void(Pexora::CPlayerDataManager&)> setUp)
    {
        const std::string folder = (scratch.Path() / ("data-" + tag)).string();
        Pexora::SAppOptions options;
        options.Headless = true;
        options.Frames = 30;
        options.DataDir = folder;
        Pexora::CApplication app(options);
        EXPECT_TRUE(app.Start());
        Platform::CObject& actor = app.World().CreateObject("Tutorial");
        app.World().DontDestroyOnLoad(actor);
        actor.AddComponent<CFrameAction>(
            [setUp]
            {
                if (!Pexora::CGameController::IsNull() && Pexora::CGameController::Instance()->IsReady())
                    setUp(*Pexora::CGameController::Instance()->PlayerDataManager());
            });
        EXPECT_EQ(app.Run(), Pexora::kExitOk);
        return folder;
    }

    // The last frame of a game on the data folder; `act` runs every frame once the game controller is up,
    // and `label` is measured in the last one.
    std::optional<Platform::SImage> Shot(const std::string& tag, const std::string& data,
                                         std::function<void(Pexora::CGameController&)> act,
                                         const SLabel& label, SPixelRect& labelRect,
                                         uint64_t frames = kFrames)
    {
        const std::filesystem::path shot = scratch.Path() / (tag + ".png");
        Pexora::SAppOptions options;
        options.Frames = frames;
        options.Seed = 1;
        options.Screenshot = shot.string();
        options.DataDir = data;
        Pexora::CApplication app(options);
        if (!app.Start(Platform::CSdlWindow::Create(), std::make_unique<Platform::CScriptedInputSource>()))
            return std::nullopt;
        Platform::CObject& actor = app.World().CreateObject("Action");
        app.World().DontDestroyOnLoad(actor);
        actor.AddComponent<CFrameAction>(
            [&]
            {
                if (Pexora::CGameController::IsNull() || !Pexora::CGameController::Instance()->IsReady())
                    return;
                Pexora::CGameController& game = *Pexora::CGameController::Instance();
                if (act)
                    act(game);
                if (label.Menu != Pexora::EMenuId::None)
                    labelRect = MeasureLabel(game, label);
            });
        EXPECT_EQ(app.Run(), Pexora::kExitOk);
        return ReadPng(shot);
    }

    // The arena of a new player with its menus and the tutorial's darkening off: no label of them stands
    // where a checked one lies.
    std::optional<Platform::SImage> BareArena()
    {
        SPixelRect none;
        return Shot(
            "arena", (scratch.Path() / "data-arena").string(),
            [](Pexora::CGameController& game)
            {
                game.MenuManager()->Object().SetActive(false);
                game.TutorialController()->Release();
            },
            {}, none);
    }

    // Each menu on the data folder drawn in many colours, unlike the bare arena, with its label's letters
    // inside the rectangle its layout gives it and not there without the menu.
    void ExpectEachDrawn(const Platform::SImage& arena, std::span<const SMenuShot> shots,
                         const std::string& data)
    {
        for (const SMenuShot& shot : shots)
        {
            SCOPED_TRACE(shot.Name);
            SPixelRect label;
            const std::optional<Platform::SImage> image = Shot(
                shot.Name, shot.Data.empty() ? data : shot.Data, shot.Act, shot.Label, label, shot.Frames);
            ASSERT_TRUE(image);
            EXPECT_GE(CountColours(*image, kSceneColours), kSceneColours);
            EXPECT_GT(DifferentShare(arena, *image), kDifferentShare);
            ASSERT_GT(label.Max.x - label.Min.x, 0);
            EXPECT_GE(LetterPixels(*image, label), kLetterPixels)
                << "the label's letters are in its rectangle";
            EXPECT_LT(LetterPixels(arena, label), kLetterPixels) << "and not there without the menu";
        }
    }

    CScratchFolder scratch;
};

}  // namespace PexoraTest
