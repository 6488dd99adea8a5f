/*
 * Plays a new player's first arena in a window and checks the interface in two ways: by the state
 * of its objects and by the pixels of the last frame. Run starts the application and adds a
 * per-frame action, through which Record copies labels, rectangles and alphas into an SHudRun. The
 * copy is needed because the application and its objects are gone when Run returns. A second run
 * with HideHud gives a picture without the HUD, against which the first is compared.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/application.h"
#include "game/interface/arena/menu_arena_button_fight.h"
#include "game/interface/menu_arena.h"
#include "game/interface/menu_manager.h"
#include "game/interface/screen/game_screen.h"
#include "game/interface/screen/ui_currency.h"
#include "game/interface/ui_game_version.h"
#include "game/interface/ui_loading_screen.h"
#include "game/interface/ui_number.h"
#include "game/interface/ui_safe_area.h"
#include "game/interface/ui_simple_tooltip.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/root/base_game.h"
#include "game/root/game_controller.h"
#include "platform/input/scripted_input_source.h"
#include "platform/object/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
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
using namespace Pexora;

// What a counter showed and where, on the last frame.
struct SCounter
{
    std::string Shown;
    std::string Expected;      // the player's amount as the label writes it
    Platform::SRect Rect;      // [Units: screen points, origin lower left]
    Platform::SRect SafeArea;  // of the counters' holder
};

// The defaults are values that the tests reject, such as -1 for a fill or an alpha and an empty
// rectangle, so anything Record never reached shows up as a failure.
struct SHudRun
{
    std::optional<Platform::SImage> Image;
    // Index 0 is taken to be coins and index 1 crystals, in the order in which the game screen
    // lists its counters.
    std::array<SCounter, 2> Counters;
    float FillEarly = -1.0f;  // the loading bar a few frames in
    float LoadingAlphaEarly = -1.0f;
    float LoadingAlphaLast = -1.0f;
    bool TooltipShown = false;
    std::string TooltipText;
    Platform::SRect FightRect;  // the arena menu's Fight button [Units: screen points, origin lower left]
};

// A new player's first arena in a window, no scripted player, the HUD on or switched off.
class HudWindowTest : public ::testing::Test
{
protected:
    static constexpr uint64_t kFrames = 90;  // the loading bar is full after 50
    // Must fall while the bar is still filling, so after the start and well before frame 50.
    static constexpr uint64_t kEarlyFrame = 10;
    // Comes after the bar is full. The 30 or so frames left before the end must take less than
    // those 2.8 s, or the tooltip would be gone when last recorded.
    static constexpr uint64_t kRefusalFrame = 60;  // the tooltip is up for 2.8 s from here
    static constexpr size_t kSceneColours = 48;
    static constexpr double kDifferentShare = 0.01;

    void SetUp() override
    {
        if (!PexoraTest::CanOpenGlWindow())
            GTEST_SKIP() << "no OpenGL 3.3 context can be made here, so the game's window cannot be drawn";
    }

    // Converts the two corners of an object's canvas rectangle to screen points. Without a root
    // canvas the result is an empty rectangle, which the tests look for. The const_cast is there
    // because CRectTransform::Of takes a non-const object.
    static Platform::SRect ScreenRect(const Platform::CObject& object)
    {
        const Platform::CRectTransform& rect =
            Platform::CRectTransform::Of(const_cast<Platform::CObject&>(object));
        const Platform::CCanvas* canvas = rect.RootCanvas();
        if (canvas == nullptr)
            return {};  // switched off
        const Platform::SRect area = rect.CanvasRect();
        return {canvas->CanvasToScreen(area.Min), canvas->CanvasToScreen(area.Max)};
    }

    // Called every frame and overwrites what it wrote before, so most fields end up describing the
    // last frame; the two early ones are written once. It returns early while the objects it reads
    // do not exist yet.
    static void Record(uint64_t frame, SHudRun& run)
    {
        CBaseGame* base = CBaseGame::IsNull() ? nullptr : CBaseGame::Instance();
        CGameController* game = CGameController::IsNull() ? nullptr : CGameController::Instance();
        if (base == nullptr || base->LoadingScreen() == nullptr)
            return;
        const CUiLoadingScreen& loading = *base->LoadingScreen();
        // Matches a single frame: if the loading screen is not there by then, both early values
        // stay at -1.
        if (frame == kEarlyFrame)
        {
            run.FillEarly = loading.fillBar.Image()->FillAmount();
            run.LoadingAlphaEarly = loading.canvasGroup->Alpha();
        }
        // Recorded before the check for the game screen, so the loading screen is followed even
        // while the game is not up.
        run.LoadingAlphaLast = loading.canvasGroup->Alpha();
        if (game == nullptr || game->GameScreen() == nullptr)
            return;
        // Raised through the player data's hook and not on the tooltip itself, so the run also
        // covers the link between the two. The tooltip's state is read below on every frame.
        if (frame == kRefusalFrame)
            game->PlayerDataManager()->Hooks().ShowTooltip("Generic.NotEnoughCrystals");
        const Platform::CCanvas* tooltipCanvas =
            base->Tooltip()->Object().GetComponentInChildren<Platform::CCanvas>(true);
        run.TooltipShown = tooltipCanvas != nullptr && tooltipCanvas->Enabled();
        run.TooltipText = base->Tooltip()->tooltipText.Text();
        if (const CMenuArena* arena = game->MenuManager()->GetMenu<CMenuArena>(ToInt(EMenuId::Arena)))
            if (const auto* fight = arena->Object().GetComponentInChildren<CMenuArenaButtonFight>())
                run.FightRect = ScreenRect(fight->Object());
        const std::vector<CUiCurrency*>& counters = game->GameScreen()->Currencies();
        // Bounded by both lists: further counters are ignored, and a missing one leaves its entry
        // blank, which the check for an empty Expected catches.
        for (size_t i = 0; i < counters.size() && i < run.Counters.size(); ++i)
        {
            SCounter& counter = run.Counters[i];
            counter.Shown = counters[i]->label->Text();
            // Expected is written from the amount in the player data and not from the label, so a
            // label that was not updated shows as a mismatch.
            CUiNumber::ParseValue(
                game->PlayerDataManager()->Currency().GetCurrency(counters[i]->currency).Value,
                counter.Expected);
            counter.Rect = ScreenRect(counters[i]->label->Object());
            // Without a safe area above the counter the field keeps its earlier value, empty at
            // first, and the test rejects an empty area.
            if (const CUiSafeArea* safe = counters[i]->Object().GetComponentInParent<CUiSafeArea>())
                counter.SafeArea = safe->ActiveArea();
        }
    }

    // The HUD's layout roots, switched off every frame when asked.
    static void HideHud()
    {
        // The base game and the game controller are handled apart, as either may exist without the
        // other during start-up.
        if (!CBaseGame::IsNull())
        {
            CBaseGame::Instance()->LoadingScreen()->Object().SetActive(false);
            CBaseGame::Instance()->Tooltip()->Object().SetActive(false);
        }
        if (!CGameController::IsNull() && CGameController::Instance()->GameScreen() != nullptr)
        {
            CGameController::Instance()->GameScreen()->Object().SetActive(false);
            // The version label is hidden through its parent, which takes everything else under
            // that parent with it.
            CGameController::Instance()->GameVersion()->Object().Parent()->SetActive(false);
        }
    }

    SHudRun Run(const std::string& tag, bool withHud)
    {
        // Declared before the application, so it is destroyed after it: the action holds a
        // reference to it for as long as the application lives.
        SHudRun run;
        const std::filesystem::path shot = scratch.Path() / (tag + ".png");
        SAppOptions options;
        options.Frames = kFrames;
        options.Seed = 1;
        options.Screenshot = shot.string();
        // A data folder per tag keeps the runs from sharing player data, so both begin as a new
        // player.
        options.DataDir = (scratch.Path() / ("data-" + tag)).string();
        CApplication app(options);
        if (!app.Start(Platform::CSdlWindow::Create(), std::make_unique<Platform::CScriptedInputSource>()))
            return run;
        Platform::CObject& actor = app.World().CreateObject("Action");
        app.World().DontDestroyOnLoad(actor);
        actor.AddComponent<CFrameAction>(
            [&run, withHud](uint64_t frame)
            {
                // Hiding comes before recording and is repeated each frame, because the HUD's
                // objects may appear only after a later scene load.
                if (!withHud)
                    HideHud();
                Record(frame, run);
            });
        EXPECT_EQ(app.Run(), kExitOk);
        run.Image = PexoraTest::ReadPng(shot);
        return run;
    }

    PexoraTest::CScratchFolder scratch;
};

TEST_F(HudWindowTest, TheWindowShowsTheCountersWithThePlayersCurrencyAtTheTopOfTheSafeArea)
{
    // Both runs use the same seed and frame count, so the HUD is the intended difference between
    // the pictures. Only the picture of the bare run is used.
    const SHudRun hud = Run("hud", true);
    const SHudRun bare = Run("bare", false);
    // Both pictures are dereferenced below, so the test has to stop here if either is missing.
    ASSERT_TRUE(hud.Image && bare.Image);
    EXPECT_GE(PexoraTest::CountColours(*hud.Image, kSceneColours), kSceneColours)
        << "the arena shows under it";
    EXPECT_GT(DifferentShare(*hud.Image, *bare.Image), kDifferentShare) << "the HUD is drawn over the arena";

    // The picture's size in pixels is compared directly with rectangles in screen points, which
    // takes one point to be one pixel.
    const float width = static_cast<float>(hud.Image->Width);
    const float height = static_cast<float>(hud.Image->Height);
    for (size_t i = 0; i < hud.Counters.size(); ++i)
    {
        const SCounter& counter = hud.Counters[i];
        SCOPED_TRACE(i == 0 ? "coins" : "crystals");
        EXPECT_FALSE(counter.Expected.empty());
        EXPECT_EQ(counter.Shown, counter.Expected);
        // Points count upwards from the lower edge, so in a window 720 high the label must lie
        // wholly above 576.
        EXPECT_GT(counter.Rect.Min.y, height * 0.8f) << "at the top";
        // The half point of slack here and on both sides absorbs rounding in the layout.
        EXPECT_LE(counter.Rect.Max.y, counter.SafeArea.Max.y + 0.5f) << "inside the safe area";
        EXPECT_GE(counter.Rect.Min.x, counter.SafeArea.Min.x - 0.5f);
        EXPECT_LE(counter.Rect.Max.x, counter.SafeArea.Max.x + 0.5f);
        EXPECT_FALSE(counter.SafeArea.IsEmpty());
    }
    EXPECT_LT(hud.Counters[0].Rect.Center().x, width * 0.5f) << "coins left of the middle";

    // The arena menu draws on the menus' canvas: the Fight button sits bottom right, in the window, drawn
    // in its green.
    const Platform::SRect& fight = hud.FightRect;
    EXPECT_FALSE(fight.IsEmpty()) << "the Fight button is laid out on a canvas";
    EXPECT_GE(fight.Min.x, 0.0f);
    EXPECT_LE(fight.Max.x, width);
    EXPECT_GE(fight.Min.y, 0.0f);
    EXPECT_LT(fight.Max.y, height * 0.5f) << "in the lower half";
    EXPECT_GT(fight.Center().x, width * 0.5f) << "right of the middle";
    const Platform::SImage& image = *hud.Image;
    const int x = static_cast<int>(fight.Center().x);
    // Picture rows count down from the top while points count up from the bottom, hence the flip.
    // With a height of 720 and a button starting at 40, the sample 8 points above its lower edge
    // is in row 720 - 1 - 48 = 671.
    const int row = image.Height - 1 - static_cast<int>(fight.Min.y + 8.0f);
    const size_t at =
        (static_cast<size_t>(row) * static_cast<size_t>(image.Width) + static_cast<size_t>(x)) * 4;
    // Green must exceed red here and blue on the next line; comparing channels avoids fixing an
    // exact shade.
    EXPECT_GT(image.Rgba[at + 1], image.Rgba[at]) << "the button's green is drawn there";
    EXPECT_GT(image.Rgba[at + 1], image.Rgba[at + 2]);
    EXPECT_GT(hud.Counters[1].Rect.Center().x, width * 0.5f) << "crystals right of it";
}

TEST_F(HudWindowTest, TheLoadingBarFillsAtStartAndTheTooltipReportsARefusal)
{
    const SHudRun run = Run("loading", true);
    // Strictly between 0 and 1: this rejects a bar that has not started, one that is already full,
    // and the default of -1.
    EXPECT_GT(run.FillEarly, 0.0f);
    EXPECT_LT(run.FillEarly, 1.0f);
    EXPECT_FLOAT_EQ(run.LoadingAlphaEarly, 1.0f) << "shown while filling";
    EXPECT_FLOAT_EQ(run.LoadingAlphaLast, 0.0f) << "gone once full";
    // Taken from the last recorded frame, so the tooltip must still be up well after the refusal
    // was raised.
    EXPECT_TRUE(run.TooltipShown);
    EXPECT_FALSE(run.TooltipText.empty());
}
}  // namespace
