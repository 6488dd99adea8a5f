#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/presentation/menus/menu_base.h"
#include "game/interface/menu_manager.h"
#include "game/interface/screen/game_screen.h"
#include "game/interface/ui_loading_screen.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/root/base_game.h"
#include "game/root/game_controller.h"
#include "platform/core/quit_request.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/window/sdl_window.h"
#include "tests/app/menu_picture.h"
#include "tests/app/scratch_folder.h"
#include "tests/common/gl_window.h"
#include "tests/common/png_reader.h"

namespace
{
using namespace Pexora;
using PexoraTest::SLabel;
using PexoraTest::SPixelRect;

// Frames a menu stands fully open before its picture is taken, so what it shows has been drawn.
constexpr int kSettleFrames = 2;
// Ends a run whose player does not get where it is looked for: some twenty battles of a new player.
constexpr uint64_t kMaxFrames = 40000;
constexpr uint64_t kBareArenaFrames = 90;

bool IsOpened(CMenuManager& menus, EMenuId id)
{
    if (!menus.IsMenuActive(ToInt(id)))
        return false;
    const auto* menu = menus.GetMenu<VelmoEngine::CMenuBase>(ToInt(id));
    return menu != nullptr && menu->MenuState() == VelmoEngine::EMenuState::Opened;
}

// No popup of the world map stands over its menus (the player closes them first), nor the tutorial's
// darkening around the daily challenges' tab.
bool IsWorldClear(CMenuManager& menus)
{
    if (CGameController::Instance()->PlayerDataManager()->Progress().TutorialState() != ETutorialState::Done)
        return false;
    for (const EMenuId popup : {EMenuId::DailyRewards, EMenuId::OfflineEarnings, EMenuId::TreasureHunt,
                                EMenuId::Shop, EMenuId::Settings, EMenuId::RateUs})
        if (menus.IsMenuActive(ToInt(popup)))
            return false;
    return true;
}

// One menu the scripted player passes: when it counts as shown, and the label looked for in it.
struct SMenuMoment
{
    const char* Name;
    SLabel Label;
    std::function<bool(CMenuManager&)> Shown;
    int FramesShown = 0;
    std::optional<Platform::SImage> Picture;
    SPixelRect LabelRect;
};

class AutoplayScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!PexoraTest::CanOpenGlWindow())
            GTEST_SKIP() << "no OpenGL 3.3 context can be made here, so the game's window cannot be drawn";
    }

    // A game on the data folder of that tag (a new player at first), windowed unless the options say
    // headless, with `frame` run after each frame is drawn, where the window's picture can be read.
    int Play(const std::string& tag, SAppOptions options, const std::function<void(CApplication&)>& frame)
    {
        options.DataDir = (scratch.Path() / ("data-" + tag)).string();
        options.FixedFrameStep = true;
        options.Seed = 1;
        CApplication app(options);
        if (!app.Start(options.Headless ? nullptr : Platform::CSdlWindow::Create()))
            return -1;
        // Added after the interface's drawing, so it sees the whole picture.
        app.World().AddPhaseHandler(Platform::EFramePhase::Render, [&] { frame(app); });
        return app.Run();
    }

    PexoraTest::CScratchFolder scratch;
};

// The scripted player plays a new player through the interface from the first frame to the world map
// and back into the arena: every menu it passes is drawn in many colours, unlike the bare arena, with
// its label's letters inside the rectangle its layout gives it.
TEST_F(AutoplayScreenshotTest, ThePlayerPassesEveryMenuDrawnWithItsLabels)
{
    std::optional<Platform::SImage> bareArena;
    SAppOptions bare;
    bare.Frames = kBareArenaFrames;
    ASSERT_EQ(Play("bare", bare,
                   [&](CApplication& app)
                   {
                       if (!CGameController::IsNull())
                           CGameController::Instance()->MenuManager()->Object().SetActive(false);
                       if (app.FramesRun() + 1 == kBareArenaFrames)
                           app.GraphicsDevice().ReadPixels(nullptr, bareArena.emplace());
                   }),
              kExitOk);
    ASSERT_TRUE(bareArena);

    std::vector<SMenuMoment> moments = {
        {"arena with its buy bar",
         {EMenuId::Arena, "Fight/Content/Title"},
         [](CMenuManager& menus)
         {
             return IsOpened(menus, EMenuId::Arena) && !menus.IsMenuActive(ToInt(EMenuId::UnlockedUnit)) &&
                    !menus.IsMenuActive(ToInt(EMenuId::ArenaWheel));
         }},
        {"reward wheel",
         {EMenuId::ArenaWheel, "Claim/Label"},
         [](CMenuManager& menus) { return IsOpened(menus, EMenuId::ArenaWheel); }},
        {"unlocked-unit popup",
         {EMenuId::UnlockedUnit, "Card/Title"},
         [](CMenuManager& menus) { return IsOpened(menus, EMenuId::UnlockedUnit); }},
        {"world map",
         {EMenuId::World, "Play/Label"},
         [](CMenuManager& menus) { return IsOpened(menus, EMenuId::World) && IsWorldClear(menus); }},
        {"main panel",
         {EMenuId::MainPanel, "Row/Battle/Label"},
         [](CMenuManager& menus) {
             return IsOpened(menus, EMenuId::World) && IsOpened(menus, EMenuId::MainPanel) &&
                    IsWorldClear(menus);
         }},
        {"daily challenges",
         {EMenuId::DailyChallenge, "Title"},
         [](CMenuManager& menus) { return IsOpened(menus, EMenuId::DailyChallenge); }},
    };
    // Pictures of the moments from..to (not included) once they have come; the run ends at the last one,
    // or when done says so.
    const auto capture = [&moments](size_t from, size_t to, const std::function<bool(CMenuManager&)>& done)
    {
        return [&moments, from, to, done](CApplication& app)
        {
            if (CGameController::IsNull() || !CGameController::Instance()->IsReady())
                return;
            CGameController& game = *CGameController::Instance();
            CMenuManager& menus = *game.MenuManager();
            bool all = true;
            // Nothing of the loading screen or a curtain of a switch lies over the menus.
            const CUiLoadingScreen* loading =
                CBaseGame::IsNull() ? nullptr : CBaseGame::Instance()->LoadingScreen();
            const bool clear = !game.GameScreen()->IsCovered() && !game.GameScreen()->IsProcessing() &&
                               (loading == nullptr || !loading->IsLoading());
            for (size_t i = from; i < to; ++i)
            {
                SMenuMoment& moment = moments[i];
                moment.FramesShown = clear && moment.Shown(menus) ? moment.FramesShown + 1 : 0;
                if (!moment.Picture && moment.FramesShown >= kSettleFrames)
                {
                    app.GraphicsDevice().ReadPixels(nullptr, moment.Picture.emplace());
                    moment.LabelRect = PexoraTest::MeasureLabel(game, moment.Label);
                }
                all = all && moment.Picture.has_value();
            }
            if (all && (!done || done(menus)) && !Platform::CQuitRequest::IsRequested())
                Platform::CQuitRequest::Request(kExitOk,
                                                "the scripted player has passed the menus looked for");
        };
    };
    SAppOptions options;
    options.Autoplay = true;
    options.Frames = kMaxFrames;
    // The arena's menus, met from the first frame on.
    EXPECT_EQ(Play("player", options, capture(0, 3, {})), kExitOk);
    // The battles up to the world map go faster without a window; quitting there saves the player.
    SAppOptions headless = options;
    headless.Headless = true;
    EXPECT_EQ(Play("player", headless,
                   [](CApplication&)
                   {
                       if (!CGameController::IsNull() && !Platform::CQuitRequest::IsRequested() &&
                           IsOpened(*CGameController::Instance()->MenuManager(), EMenuId::World))
                           Platform::CQuitRequest::Request(kExitOk,
                                                           "the scripted player is on the world map");
                   }),
              kExitOk);
    // The world map's menus, and on from there back into the arena.
    bool backInTheArena = false;
    EXPECT_EQ(Play("player", options,
                   capture(3, moments.size(),
                           [&](CMenuManager& menus)
                           {
                               backInTheArena = moments.front().Shown(menus);
                               return backInTheArena;
                           })),
              kExitOk);
    EXPECT_TRUE(backInTheArena) << "the player got from the world map back into the arena";
    for (const SMenuMoment& moment : moments)
    {
        SCOPED_TRACE(moment.Name);
        ASSERT_TRUE(moment.Picture) << "the scripted player passed it";
        EXPECT_GE(PexoraTest::CountColours(*moment.Picture, PexoraTest::kSceneColours),
                  PexoraTest::kSceneColours);
        EXPECT_GT(PexoraTest::DifferentShare(*bareArena, *moment.Picture), PexoraTest::kDifferentShare);
        ASSERT_GT(moment.LabelRect.Max.x - moment.LabelRect.Min.x, 0);
        // The bare arena may show a patch of the label's colour where the label stands (the board's light
        // cells): the letters must be there, and the rectangle must not show what the bare arena shows.
        const int letters = PexoraTest::LetterPixels(*moment.Picture, moment.LabelRect);
        const int bare = PexoraTest::LetterPixels(*bareArena, moment.LabelRect);
        EXPECT_GE(letters, PexoraTest::kLetterPixels) << "the label's letters are in its rectangle";
        EXPECT_GE(std::abs(letters - bare), PexoraTest::kLetterPixels)
            << "and the menu changed what stands there";
    }
}
}  // namespace
