#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/interface/arena/menu_arena_button_unit.h"
#include "game/interface/arena_wheel/menu_arena_wheel.h"
#include "game/interface/menu_arena.h"
#include "game/interface/tutorial/tutorial_controller.h"
#include "game/interface/tutorial/tutorial_highlight.h"
#include "game/interface/ui_floating_hand_manager.h"
#include "game/menus/main_panel/menu_main_panel.h"
#include "platform/object/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clickable.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "tests/common/log_capture.h"
#include "tests/game/battle/arena/arena_rig.h"

namespace
{
using namespace Pexora;
using PexoraTest::CArenaRig;

constexpr int kBattleFrames = 60 * 120;

// The arena rig with the main panel and the daily challenges beside its menus, the pointing hands and
// the tutorial's overlay from their layouts, and the tutorial over them.
class TutorialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hands = rig.world.Instantiate("Hud/FloatingHands")->GetComponent<CUiFloatingHandManager>();
        ASSERT_NE(hands, nullptr);
        hands->Init(rig.camera);
        highlight = rig.world.Instantiate("Hud/TutorialHighlight")->GetComponent<CTutorialHighlight>();
        ASSERT_NE(highlight, nullptr);
        tutorial = rig.world.CreateObject("TutorialController").AddComponent<CTutorialController>();
    }

    // The tutorial as the game controller starts it, at the state given.
    void Start(ETutorialState state)
    {
        rig.Progress().SetTutorialState(state);
        tutorial->Init({.PlayerData = &rig.playerData,
                        .Menus = rig.menus,
                        .GameSystems = rig.gameSystems,
                        .Hands = hands,
                        .Highlight = highlight,
                        .MainPanelButton = [this](int index) -> Platform::CRectTransform*
                        {
                            auto* panel = rig.menus->GetMenu<CMenuMainPanel>(ToInt(EMenuId::MainPanel));
                            return panel != nullptr && mainPanelHasButtons ? panel->GetButtonTransform(index)
                                                                           : nullptr;
                        },
                        .ReportProgress = [this](ETutorialState left)
                        { reports.push_back(EnumName(left) + "_" + std::to_string(ToInt(left))); }});
    }
    ETutorialState State() { return rig.Progress().TutorialState(); }
    bool StepUntilState(ETutorialState state, int frames = kBattleFrames)
    {
        return rig.StepUntil([this, state] { return State() == state; }, frames);
    }
    CMenuArena* ArenaMenu() const { return rig.menus->GetMenu<CMenuArena>(ToInt(EMenuId::Arena)); }
    CMenuArenaWheel* Wheel() const { return rig.menus->GetMenu<CMenuArenaWheel>(ToInt(EMenuId::ArenaWheel)); }
    Platform::CObject* ObjectOf(Platform::CRectTransform* rect) const
    {
        return rect != nullptr ? &rect->Object() : nullptr;
    }

    // A tap on a button, as the interface hands it over; an ad it asks for is watched.
    void Press(Platform::CObject& target)
    {
        Platform::CClickable* button = target.GetComponent<Platform::CClickable>();
        ASSERT_NE(button, nullptr) << target.Name();
        Platform::SPointerEventData tap;
        button->OnPointerClick(tap);
        rig.Step();
        if (rig.ads.IsPlaying())
            rig.ads.Finish();
        rig.Step();
    }
    // The highlight takes a touch beside its target and lets one on it through.
    void ExpectOnlyTargetTouchable()
    {
        Platform::CRectTransform* target = highlight->Target();
        ASSERT_NE(target, nullptr);
        const auto corners = target->CanvasCorners();
        const glm::vec2 inside = target->LocalToScreen() * glm::vec4(target->Rect().Center(), 0.0f, 1.0f);
        EXPECT_FALSE(highlight->IsRaycastLocationValid(inside)) << "a touch on the target reaches it";
        const glm::vec2 outside = inside + glm::vec2(corners[2].x - corners[0].x + 5.0f, 0.0f);
        EXPECT_TRUE(highlight->IsRaycastLocationValid(outside)) << "a touch beside it is taken";
    }
    // What a player does who follows the hand: drags or presses what the tutorial shows, and otherwise
    // plays on (the unlocked-unit popup closed, the wheel's reward taken, the next battle fought).
    void FollowTheTutorial()
    {
        if (tutorial->IsDragStep())
        {
            const auto* from = tutorial->DragSource()->GetComponent<CArenaGridElement>();
            const auto* to = tutorial->HighlightedTarget()->GetComponent<CArenaGridElement>();
            ASSERT_NE(from, nullptr);
            ASSERT_NE(to, nullptr);
            rig.Drag(from->Position, to->Position);
            return;
        }
        if (Platform::CObject* target = tutorial->HighlightedTarget())
        {
            ExpectOnlyTargetTouchable();
            Press(*target);
            return;
        }
        if (rig.menus->IsUnlockedUnitOpen())
            rig.menus->CloseUnlockedUnit();
        else if (Wheel()->IsActive() && Wheel()->MenuState() == VelmoEngine::EMenuState::Opened)
            Press(*Wheel()->Object().FindChild("Close"));
        else if (ArenaMenu()->IsActive() && !rig.Arena().LevelController().IsBattleActive() &&
                 State() == ETutorialState::OpenWorld)
            Press(*ObjectOf(ArenaMenu()->GetButtonFightTransform()));
        rig.Step();
    }
    // The player's unit of the kind on the board, first in the unit manager's order.
    CUnitBase* PlayerUnit(EUnit kind) const
    {
        for (CUnitBase* unit : rig.Arena().UnitManager().GetUnits())
            if (unit->Blackboard().Team == ETeam::Player && unit->Config().Id() == kind)
                return unit;
        return nullptr;
    }
    CArenaGridElement* Cell(int column, int row) const
    {
        return rig.Arena().Grid().GetElement(Vector2Int(column, row));
    }
    // Only the given player units on the board, at the cells given.
    void SetBoard(const std::vector<std::pair<EUnit, Vector2Int>>& units)
    {
        rig.ResetPlayerUnits();
        for (const auto& [kind, cell] : units)
        {
            CUnitBase* unit = rig.Arena().UnitManager().Spawn(kind, ETeam::Player);
            ASSERT_NE(unit, nullptr);
            Cell(cell.x, cell.y)->SetUnit(unit);
        }
        rig.Step();
    }

    CArenaRig rig{true,
                  {{"Menus/MainPanel", ToInt(EMenuId::MainPanel)},
                   {"Menus/DailyChallenges", ToInt(EMenuId::DailyChallenge)}}};
    CUiFloatingHandManager* hands = nullptr;
    CTutorialHighlight* highlight = nullptr;
    CTutorialController* tutorial = nullptr;
    std::vector<std::string> reports;
    bool mainPanelHasButtons = true;
};

TEST_F(TutorialTest, ANewPlayerWhoFollowsTheHandGoesThroughEveryStepToTheEnd)
{
    rig.Build();
    ASSERT_TRUE(rig.StepUntil([this] { return ArenaMenu()->IsActive(); }, 60));
    Platform::CCanvasGroup* ranged = ArenaMenu()->GetButton(EUnitType::Range)->canvasGroup;
    EXPECT_EQ(ranged->Alpha(), 0.0f) << "a new player never sees the ranged button";
    EXPECT_FALSE(ranged->BlocksRaycasts());

    Start(ETutorialState::Opening);
    std::vector<ETutorialState> states{State()};
    for (int frame = 0; frame < 40 * kBattleFrames && State() != ETutorialState::Done; ++frame)
    {
        if (State() == ETutorialState::OpenWorld &&
            rig.Progress().Level() < CTutorialController::kWorldOpenLevel &&
            !rig.Arena().LevelController().IsBattleActive())
            // The player plays on until level 7; the battles' outcome does not matter here.
            rig.Progress().SetLevel(CTutorialController::kWorldOpenLevel - 1), rig.Progress().IncreaseLevel();
        if (State() == ETutorialState::OpenDailyChallenge &&
            !rig.menus->IsMenuActive(ToInt(EMenuId::MainPanel)))
            // The world map's own opening of its panel.
            rig.menus->OpenMenu(ToInt(EMenuId::MainPanel), {}, {}, false, std::nullopt);
        FollowTheTutorial();
        if (HasFatalFailure())
            return;
        if (State() != states.back())
            states.push_back(State());
    }

    std::vector<ETutorialState> expected;
    for (int state = ToInt(ETutorialState::Opening); state <= ToInt(ETutorialState::OpenDailyChallenge);
         ++state)
        expected.push_back(static_cast<ETutorialState>(state));
    expected.push_back(ETutorialState::Done);
    EXPECT_EQ(states, expected);
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "Opening_1", "BuyFirstUnit_2", "PlayFirstLevel_3", "SpinArenaWheel_4",
                           "BuyUnitMelee_5", "MergeUnit_6", "MoveUnitForward_7", "PlaySecondLevel_8",
                           "BuyUnitRange_9", "PlayThirdLevel_10", "OpenWorld_11", "OpenDailyChallenge_12"}));
    EXPECT_TRUE(rig.menus->IsMenuActive(ToInt(EMenuId::DailyChallenge)));
    EXPECT_EQ(tutorial->HighlightedTarget(), nullptr) << "past the end no step runs";
    EXPECT_FALSE(highlight->IsShown());
}
}  // namespace
