#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/application.h"
#include "game/interface/menu_manager.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/root/game_controller.h"
#include "platform/input/scripted_input_source.h"
#include "platform/object/object.h"
#include "platform/window/sdl_window.h"
#include "tests/app/menu_picture.h"
#include "tests/app/scratch_folder.h"
#include "tests/common/gl_window.h"
#include "tests/common/png_reader.h"

namespace
{
using namespace Pexora;

// Runs a test's action in every frame's Tick, across scene loads.
class CFrameAction final : public Platform::CComponent
{
public:
    explicit CFrameAction(std::function<void()> action) : m_action(std::move(action)) {}

protected:
    void Tick() override { m_action(); }

private:
    std::function<void()> m_action;
};

using PexoraTest::DifferentShare;
using PexoraTest::kDifferentShare;
using PexoraTest::kLetterPixels;
using PexoraTest::kSceneColours;
using PexoraTest::LetterPixels;
using PexoraTest::SLabel;
using PexoraTest::SPixelRect;

constexpr uint64_t kFrames = 90;

class MenusScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!PexoraTest::CanOpenGlWindow())
            GTEST_SKIP() << "no OpenGL 3.3 context can be made here, so the game's window cannot be drawn";
    }

    // A data folder whose player is at that tutorial state: a short run sets it, and quitting saves it.
    std::string DataFolder(const std::string& tag, ETutorialState tutorial)
    {
        const std::string folder = (scratch.Path() / ("data-" + tag)).string();
        SAppOptions options;
        options.Headless = true;
        options.Frames = 30;
        options.DataDir = folder;
        CApplication app(options);
        EXPECT_TRUE(app.Start());
        Platform::CObject& actor = app.World().CreateObject("Tutorial");
        app.World().DontDestroyOnLoad(actor);
        actor.AddComponent<CFrameAction>(
            [tutorial]
            {
                if (!CGameController::IsNull() && CGameController::Instance()->IsReady())
                    CGameController::Instance()->PlayerDataManager()->Progress().SetTutorialState(tutorial);
            });
        EXPECT_EQ(app.Run(), kExitOk);
        return folder;
    }

    // The last frame of a game on the data folder; `act` runs every frame once the game controller is up,
    // and `label` is measured in the last one.
    std::optional<Platform::SImage> Shot(const std::string& tag, const std::string& data,
                                         std::function<void(CGameController&)> act, const SLabel& label,
                                         SPixelRect& labelRect)
    {
        const std::filesystem::path shot = scratch.Path() / (tag + ".png");
        SAppOptions options;
        options.Frames = kFrames;
        options.Seed = 1;
        options.Screenshot = shot.string();
        options.DataDir = data;
        CApplication app(options);
        if (!app.Start(Platform::CSdlWindow::Create(), std::make_unique<Platform::CScriptedInputSource>()))
            return std::nullopt;
        Platform::CObject& actor = app.World().CreateObject("Action");
        app.World().DontDestroyOnLoad(actor);
        actor.AddComponent<CFrameAction>(
            [&]
            {
                if (CGameController::IsNull() || !CGameController::Instance()->IsReady())
                    return;
                CGameController& game = *CGameController::Instance();
                if (act)
                    act(game);
                if (label.Menu != EMenuId::None)
                    labelRect = PexoraTest::MeasureLabel(game, label);
            });
        EXPECT_EQ(app.Run(), kExitOk);
        return PexoraTest::ReadPng(shot);
    }

    PexoraTest::CScratchFolder scratch;
};

// The world menu and the main panel over the world map, then the daily challenges tab: each drawn in many
// colours, unlike the arena of a new player, with its label's letters inside the rectangle its layout
// gives it.
TEST_F(MenusScreenshotTest, EachMenuIsDrawnWithItsLabelWhereItsLayoutPutsIt)
{
    SPixelRect none;
    // The bare arena: its own menu switched off, so no label of it stands where a checked one lies.
    const std::optional<Platform::SImage> arena = Shot(
        "arena", (scratch.Path() / "data-arena").string(),
        [](CGameController& game) { game.MenuManager()->Object().SetActive(false); }, {}, none);
    ASSERT_TRUE(arena);

    const struct
    {
        const char* Name;
        SLabel Label;
        std::function<void(CGameController&)> Act;
    } cases[] = {
        {"world", {EMenuId::World, "Play/Label"}, {}},
        {"main panel", {EMenuId::MainPanel, "Row/Battle/Label"}, {}},
        {"daily challenges",
         {EMenuId::DailyChallenge, "Title"},
         [](CGameController& game)
         {
             if (game.MenuManager()->IsMenuActive(ToInt(EMenuId::MainPanel)))
                 game.MenuManager()->OpenDailyChallenges();
         }},
    };
    // Past the tutorial the game opens on the world map.
    const std::string done = DataFolder("done", ETutorialState::Done);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SPixelRect label;
        const std::optional<Platform::SImage> image = Shot(c.Name, done, c.Act, c.Label, label);
        ASSERT_TRUE(image);
        EXPECT_GE(PexoraTest::CountColours(*image, kSceneColours), kSceneColours);
        EXPECT_GT(DifferentShare(*arena, *image), kDifferentShare);
        ASSERT_GT(label.Max.x - label.Min.x, 0);
        EXPECT_GE(LetterPixels(*image, label), kLetterPixels) << "the label's letters are in its rectangle";
        EXPECT_LT(LetterPixels(*arena, label), kLetterPixels) << "and not there without the menu";
    }
}
}  // namespace
