#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/presentation/menus/menu_base.h"
#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/battle/units/unit_manager.h"
#include "game/interface/floating/ui_floating_tier_manager.h"
#include "game/interface/menu_manager.h"
#include "game/interface/tutorial/tutorial_controller.h"
#include "game/model/camera/camera_controller.h"
#include "game/model/input/input_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/world/world_movement.h"
#include "game/root/game_controller.h"
#include "platform/camera/camera.h"
#include "platform/input/scripted_input_source.h"
#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/window/headless_window.h"
#include "tests/app/game_arena_battle.h"
#include "tests/app/scratch_folder.h"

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

// A press, a drag away and a release, the way a player's finger goes, in window points.
struct SStroke
{
    glm::vec2 From{0.0f};
    glm::vec2 To{0.0f};
};

constexpr int kPressFrame = 2;
constexpr int kDragFrame = 5;
constexpr int kReleaseFrame = 11;
constexpr int kStrokeFrames = 50;  // a stroke's frames, the pause after its release included

// The whole game, headless, driven through the same scripted input a player's touches take: a stroke
// that starts on a button belongs to the interface and reaches neither the board nor the world map.
class InterfaceInputGameTest : public ::testing::Test
{
protected:
    // Runs the game on the data folder; `action` runs every frame once the game is ready.
    void Run(const std::string& data, uint64_t frames, std::function<void(CGameController&)> action)
    {
        SAppOptions options;
        options.Headless = true;
        options.Seed = 1;
        options.Frames = frames;
        options.DataDir = data;
        CApplication app(options);
        auto input = std::make_unique<Platform::CScriptedInputSource>();
        player = input.get();
        ASSERT_TRUE(app.Start(std::make_unique<Platform::CHeadlessWindow>(), std::move(input)));
        Platform::CObject& actor = app.World().CreateObject("Action");
        app.World().DontDestroyOnLoad(actor);
        actor.AddComponent<CFrameAction>(
            [&]
            {
                if (!CGameController::IsNull() && CGameController::Instance()->IsReady())
                    action(*CGameController::Instance());
            });
        EXPECT_EQ(app.Run(), kExitOk);
        player = nullptr;
    }

    // Posts the stroke's press, drag and release at their frames of the stroke.
    void Play(const SStroke& stroke, int frame) const
    {
        if (frame == kPressFrame)
            player->PressButton(0, stroke.From);
        else if (frame == kDragFrame)
            player->MovePointer(stroke.To);
        else if (frame == kReleaseFrame)
            player->ReleaseButton(0, stroke.To);
    }

    // The middle of the rectangle in window points (origin at the upper left).
    static glm::vec2 ScreenCentre(const Platform::CRectTransform& rect)
    {
        const glm::vec4 centre = rect.LocalToScreen() * glm::vec4(rect.Rect().Center(), 0.0f, 1.0f);
        const float height = rect.RootCanvas() != nullptr ? rect.RootCanvas()->ScreenSize().y : 0.0f;
        return {centre.x, height - centre.y};
    }

    static glm::vec2 NodeCentre(CGameController& game, EMenuId id, const char* node)
    {
        auto* menu = game.MenuManager()->GetMenu<VelmoEngine::CMenuBase>(ToInt(id));
        Platform::CObject* object = menu != nullptr ? menu->Object().FindChild(node) : nullptr;
        return object != nullptr ? ScreenCentre(Platform::CRectTransform::Of(*object)) : glm::vec2(-1.0f);
    }

    // The middle of the tier badge over the unit, or none while it shows none.
    static std::optional<glm::vec2> BadgeCentre(CArena& arena, const CUnitBase& unit)
    {
        const auto* tiers = arena.Object().GetComponentInChildren<CUiFloatingTierManager>();
        const std::optional<int> index = tiers != nullptr ? tiers->GetUnitRankIndex(unit) : std::nullopt;
        const CUiFloatingTier* badge = index ? tiers->FindActive(*index) : nullptr;
        if (badge == nullptr || badge->RectTransform() == nullptr)
            return std::nullopt;
        return ScreenCentre(*badge->RectTransform());
    }

    // Moves the arena menu's node so that its middle lies over the world point.
    static void MoveOnto(CGameController& game, const char* node, const glm::vec3& worldPoint)
    {
        auto* menu = game.MenuManager()->GetMenu<VelmoEngine::CMenuBase>(ToInt(EMenuId::Arena));
        Platform::CObject* object = menu != nullptr ? menu->Object().FindChild(node) : nullptr;
        if (object == nullptr)
            return;
        Platform::CRectTransform& rect = Platform::CRectTransform::Of(*object);
        const float scale = rect.RootCanvas() != nullptr ? rect.RootCanvas()->ScaleFactor() : 1.0f;
        const glm::vec2 target(game.CameraController()->GameCamera()->WorldToScreenPoint(worldPoint));
        const glm::vec2 shift = target - NodeCentre(game, EMenuId::Arena, node);
        // Window points count down from the top, the interface's up from the bottom.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(shift.x, -shift.y) / scale);
    }

    // The board cell seen at the window point (the board lies on the ground, at height 0), or null.
    static CArenaGridElement* CellUnder(CGameController& game, CArena& arena, glm::vec2 point)
    {
        const Platform::SRay ray = game.CameraController()->GameCamera()->ScreenPointToRay(point);
        if (ray.Direction.y >= 0.0f)
            return nullptr;
        return arena.Grid().GetElement(ray.Origin + ray.Direction * (-ray.Origin.y / ray.Direction.y));
    }

    PexoraTest::CScratchFolder scratch;
    Platform::CScriptedInputSource* player = nullptr;
};

// A stroke from a HUD button over the player's filled half of the board (on a screen where the board
// reaches under the buttons) lifts no unit, moves none and presses nothing; the same stroke from the
// bare board, or from a unit's tier badge, which only shows, lifts the unit under it.
TEST_F(InterfaceInputGameTest, AStrokeFromAButtonOverTheBoardLiftsNoUnitWhileOneFromTheBoardDoes)
{
    const struct
    {
        const char* Name;
        const char* Button;  // below the arena menu's root; none: the stroke starts on the board
        bool OnBadge;        // on the board, at the tier badge of the unit on the cell
    } cases[] = {
        {"bare board", nullptr, false},
        {"tier badge", nullptr, true},
        {"buy melee", "BuyBar/BuyMelee", false},
        {"buy range", "BuyBar/BuyRange", false},
        {"fight", "Fight", false},
    };
    constexpr int kSettleFrames = 240;
    struct SSeen
    {
        bool OverCell = false;
        bool Lifted = false;
        bool StayedInPlace = true;
        int Units = 0;
        bool Battle = false;
    };
    std::vector<SSeen> seen(std::size(cases));
    int frame = 0;
    size_t unitsBefore = 0;
    CArenaGridElement* cell = nullptr;
    const CUnitBase* unit = nullptr;
    SStroke stroke;
    Run((scratch.Path() / "data").string(), kSettleFrames + kStrokeFrames * std::size(cases) + 60,
        [&](CGameController& game)
        {
            CArena* arena = PexoraTest::ActiveGameArena();
            if (arena == nullptr || (frame < kSettleFrames && arena->LevelController().IsBattleActive()))
                return;
            // The tutorial's overlay would take the strokes itself.
            game.TutorialController()->Release();
            if (++frame < kSettleFrames)
                return;
            const int step = frame - kSettleFrames;
            const size_t index = static_cast<size_t>(step / kStrokeFrames);
            if (index >= std::size(cases))
                return;
            SSeen& result = seen[index];
            const int strokeFrame = step % kStrokeFrames;
            if (strokeFrame == 0)
            {
                // A full player half, with the button moved over one of its units.
                arena->UnitManager().Release();
                arena->Grid().ReleaseUnits();
                for (EUnit kind : PexoraTest::LargestPlayerLineUp())
                    arena->UnitManager().Spawn(kind, ETeam::Player);
                unitsBefore = arena->UnitManager().GetUnits().size();
                cell = arena->Grid().GetFreeElement(ETeam::Player) == nullptr
                           ? arena->Grid().GetElement(Vector2Int{1, 1})
                           : nullptr;
                if (cases[index].Button != nullptr && cell != nullptr)
                    MoveOnto(game, cases[index].Button, cell->Transform().Position());
                return;
            }
            if (strokeFrame == 1)
            {
                const CUnitBase* onCell = cell != nullptr ? cell->Unit() : nullptr;
                const std::optional<glm::vec2> badge =
                    onCell != nullptr ? BadgeCentre(*arena, *onCell) : std::nullopt;
                glm::vec2 from = glm::vec2(game.CameraController()->GameCamera()->WorldToScreenPoint(
                    cell != nullptr ? cell->Transform().Position() : glm::vec3(0.0f)));
                if (cases[index].Button != nullptr)
                    from = NodeCentre(game, EMenuId::Arena, cases[index].Button);
                else if (cases[index].OnBadge)
                    from = badge.value_or(glm::vec2(-1.0f));
                // The badge may stand over the cell behind its unit's: that cell's unit is the one lifted.
                cell = CellUnder(game, *arena, from);
                unit = cell != nullptr ? cell->Unit() : nullptr;
                result.OverCell = unit != nullptr && cell->Team == ETeam::Player;
                // Off the button before the release, so it is no click; on the board, back to its cell.
                stroke = {from, cases[index].Button != nullptr ? from + glm::vec2(0.0f, -200.0f) : from};
                return;
            }
            Play(stroke, strokeFrame);
            result.Lifted = result.Lifted || arena->Grid().IsMovementActive();
            if (strokeFrame == kStrokeFrames - 1)
            {
                result.StayedInPlace = cell != nullptr && cell->Unit() == unit;
                result.Units = static_cast<int>(arena->UnitManager().GetUnits().size() - unitsBefore);
                result.Battle = arena->LevelController().IsBattleActive();
            }
        });
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].Name);
        const bool onButton = cases[i].Button != nullptr;
        ASSERT_TRUE(seen[i].OverCell) << "the stroke starts over a player's unit on the board";
        EXPECT_EQ(seen[i].Lifted, !onButton);
        EXPECT_TRUE(seen[i].StayedInPlace) << "the unit is back on its cell or never left it";
        EXPECT_EQ(seen[i].Units, 0) << "a button left by a drag does not buy";
        EXPECT_FALSE(seen[i].Battle);
    }
}

// On the world map, a swipe from the Play button is the button's and leaves the map where it was; the
// same swipe from the bare map brings the next arena in.
TEST_F(InterfaceInputGameTest, ASwipeFromTheWorldMenusPlayButtonLeavesTheMapWhereItWas)
{
    // Past the tutorial the game opens on the world map; quitting saves the state.
    const std::string data = (scratch.Path() / "data").string();
    Run(data, 30,
        [](CGameController& game)
        { game.PlayerDataManager()->Progress().SetTutorialState(ETutorialState::Done); });

    const struct
    {
        const char* Name;
        const char* Button;  // below the world menu's root; none: the bare map
        int Moved;           // arenas the view moved by
    } cases[] = {
        {"play", "Play", 0},
        {"bare map", nullptr, 1},
    };
    constexpr int kSettleFrames = 120;
    constexpr glm::vec2 kBareMap{450.0f, 480.0f};
    std::vector<int> moved(std::size(cases), -1);
    int frame = 0;
    int indexBefore = 0;
    SStroke stroke;
    Run(data, kSettleFrames + kStrokeFrames * std::size(cases) + 400,
        [&](CGameController& game)
        {
            auto* movement = game.World().FindObjectOfType<CWorldMovement>();
            if (movement == nullptr || !game.MenuManager()->IsMenuActive(ToInt(EMenuId::World)) ||
                ++frame < kSettleFrames)
                return;
            const int step = frame - kSettleFrames;
            const size_t index = static_cast<size_t>(step / kStrokeFrames);
            if (index >= std::size(cases))
                return;
            const int strokeFrame = step % kStrokeFrames;
            if (strokeFrame == 0)
            {
                indexBefore = movement->Index();
                const glm::vec2 from = cases[index].Button != nullptr
                                           ? NodeCentre(game, EMenuId::World, cases[index].Button)
                                           : kBareMap;
                // Leftwards, off the button before the release, so it is no click.
                stroke = {from, {10.0f, from.y}};
                return;
            }
            Play(stroke, strokeFrame);
            if (strokeFrame == kStrokeFrames - 1)
                moved[index] = movement->Index() - indexBefore;
        });
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].Name);
        EXPECT_EQ(moved[i], cases[i].Moved);
    }
}
}  // namespace
