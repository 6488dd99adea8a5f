#include <gtest/gtest.h>

#include <algorithm>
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
    void TearDown() override
    {
        // The daily challenges menu stops listening to the challenges when it goes, and the rig lets its
        // challenges go before its world: the menus go first.
        rig.world.Destroy(&rig.menus->Object());
        rig.Step();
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
    static glm::vec2 ScreenPoint(const Platform::CRectTransform& rect, glm::vec2 local)
    {
        return rect.LocalToScreen() * glm::vec4(local, 0.0f, 1.0f);
    }
    // The highlight lets a touch on the element to press through and takes one just beside the
    // highlighted element and the pressed one.
    void ExpectOnlyTargetTouchable(Platform::CObject& pressed)
    {
        ASSERT_TRUE(highlight->IsShown());
        const Platform::CRectTransform& button = Platform::CRectTransform::Of(pressed);
        const Platform::CRectTransform& target = *highlight->Target();
        EXPECT_FALSE(highlight->IsRaycastLocationValid(ScreenPoint(button, button.Rect().Center())))
            << pressed.Name() << " can be pressed";
        const float left =
            std::min(ScreenPoint(button, button.Rect().Min).x, ScreenPoint(target, target.Rect().Min).x);
        const glm::vec2 beside(left - 10.0f, ScreenPoint(button, button.Rect().Center()).y);
        EXPECT_TRUE(highlight->IsRaycastLocationValid(beside)) << "a touch beside it is taken";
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
            ExpectOnlyTargetTouchable(*target);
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

namespace
{
// The appearance waits for the arena to register before it plays, and then moves on.
TEST_F(TutorialTest, TheOpeningWaitsForTheArenaAndThenMovesOn)
{
    Start(ETutorialState::Opening);
    rig.Step(30);
    EXPECT_EQ(State(), ETutorialState::Opening);
    EXPECT_FALSE(highlight->IsShown()) << "nothing is blocked while the step waits";

    rig.Build();
    ASSERT_TRUE(StepUntilState(ETutorialState::BuyFirstUnit, 60 * 20));
    EXPECT_EQ(reports, std::vector<std::string>{"Opening_1"});
    for (CUnitBase* unit : rig.Arena().UnitManager().GetUnits())
        EXPECT_EQ(unit->Object().Transform().LocalScale(), glm::vec3(1.0f)) << "every unit has appeared";
    EXPECT_EQ(tutorial->HighlightedTarget(), ObjectOf(ArenaMenu()->GetButtonTransform(EUnitType::Melee)));
}

// The merge step makes its plan from the board as it is: done already, a pair to swipe between, or
// the buy button while there are fewer than two first-rank ants.
TEST_F(TutorialTest, TheMergeStepPlansFromTheBoardAsItIs)
{
    rig.Build();
    ASSERT_TRUE(rig.StepUntil([this] { return ArenaMenu()->IsActive(); }, 60));
    PexoraTest::CLogCapture log;

    SetBoard({{EUnit::Melee_02, {1, 0}}});
    Start(ETutorialState::MergeUnit);
    EXPECT_EQ(State(), ETutorialState::MoveUnitForward) << "merged before the step began";
    EXPECT_EQ(reports, std::vector<std::string>{"MergeUnit_6"});

    SetBoard({{EUnit::Melee_01, {0, 0}}});
    rig.Progress().SetTutorialState(ETutorialState::MergeUnit);
    tutorial->ProcessProgress();
    Platform::CObject* buy = ObjectOf(ArenaMenu()->GetButtonTransform(EUnitType::Melee));
    EXPECT_EQ(tutorial->HighlightedTarget(), buy) << "one ant alone: buy another";
    EXPECT_FALSE(tutorial->IsDragStep());

    Press(*buy);
    ASSERT_TRUE(tutorial->IsDragStep()) << "the bought ant makes a pair";
    const auto* from = tutorial->DragSource()->GetComponent<CArenaGridElement>();
    const auto* to = tutorial->HighlightedTarget()->GetComponent<CArenaGridElement>();
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(from->PositionGrid, Vector2Int(0, 0));
    EXPECT_EQ(from->Unit()->Config().Id(), EUnit::Melee_01);
    EXPECT_EQ(to->Unit()->Config().Id(), EUnit::Melee_01);

    rig.Drag(from->Position, to->Position);
    EXPECT_EQ(State(), ETutorialState::MoveUnitForward);
    EXPECT_EQ(log.Count("Tutorial Error"), 0u);
}

// The move step: an ant already in front completes it without a hand; one further back is swiped
// forward; when the ant to move is gone it leads to a merge again first.
TEST_F(TutorialTest, TheMoveStepPlansFromTheBoardAsItIs)
{
    rig.Build();
    ASSERT_TRUE(rig.StepUntil([this] { return ArenaMenu()->IsActive(); }, 60));
    struct SCase
    {
        const char* Name;
        std::vector<std::pair<EUnit, Vector2Int>> Board;
        bool Completes;
        Vector2Int From;
        Vector2Int To;
    };
    const SCase cases[] = {
        {"in front already", {{EUnit::Melee_02, {1, 2}}}, true, {}, {}},
        {"further back", {{EUnit::Melee_02, {2, 0}}}, false, {2, 0}, {2, 2}},
        {"merged away after a restart",
         {{EUnit::Melee_01, {0, 0}}, {EUnit::Melee_01, {2, 1}}},
         false,
         {0, 0},
         {2, 1}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SetBoard(c.Board);
        Start(ETutorialState::MoveUnitForward);
        if (c.Completes)
        {
            EXPECT_EQ(State(), ETutorialState::PlaySecondLevel);
            continue;
        }
        ASSERT_TRUE(tutorial->IsDragStep());
        EXPECT_EQ(tutorial->DragSource(), &Cell(c.From.x, c.From.y)->Object());
        EXPECT_EQ(tutorial->HighlightedTarget(), &Cell(c.To.x, c.To.y)->Object());
        EXPECT_EQ(State(), ETutorialState::MoveUnitForward);
    }

    // The pair of the last case merged: the hand now swipes the new ant forward.
    rig.Drag(Cell(0, 0)->Position, Cell(2, 1)->Position);
    if (rig.menus->IsUnlockedUnitOpen() || rig.menus->MenuQueue().Count() > 0)
    {
        rig.Step(5);
        EXPECT_EQ(tutorial->HighlightedTarget(), nullptr) << "the popup over the board is closed first";
        rig.menus->CloseUnlockedUnit();
        rig.Step(5);
    }
    ASSERT_TRUE(tutorial->IsDragStep());
    EXPECT_EQ(tutorial->DragSource(), &Cell(2, 1)->Object());
    EXPECT_EQ(tutorial->HighlightedTarget(), &Cell(2, 2)->Object());
}

// After a restart in the wheel's step the Fight button comes first; the battle lifts the highlight and
// the wheel's Claim button is pointed at when the wheel opens.
TEST_F(TutorialTest, TheWheelStepAfterARestartPointsAtFightThenAtClaim)
{
    rig.Build();
    ASSERT_TRUE(rig.StepUntil([this] { return ArenaMenu()->IsActive(); }, 60));
    SetBoard({{EUnit::Melee_01, {1, 2}}});
    Start(ETutorialState::SpinArenaWheel);
    Platform::CObject* fight = ObjectOf(ArenaMenu()->GetButtonFightTransform());
    ASSERT_EQ(tutorial->HighlightedTarget(), fight);

    Press(*fight);
    EXPECT_TRUE(rig.Arena().LevelController().IsBattleActive());
    EXPECT_FALSE(highlight->IsShown());
    EXPECT_EQ(State(), ETutorialState::SpinArenaWheel);

    ASSERT_TRUE(rig.StepUntil([this] { return Wheel()->IsActive(); }, kBattleFrames));
    rig.Step();
    EXPECT_EQ(tutorial->HighlightedTarget(), ObjectOf(Wheel()->GetButtonClaimTransform()));
    EXPECT_EQ(highlight->Target(), Wheel()->GetWheelAreaTransform());

    // The free claim taken before a restart: Claim needs an ad that may fail, so the whole wheel, its
    // Close button too, stays reachable.
    rig.playerData.Ads()[EAdSourceRewarded::ArenaWheel].SetRewardIsTaken();
    tutorial->ProcessProgress();
    EXPECT_EQ(tutorial->HighlightedTarget(), ObjectOf(Wheel()->GetButtonClaimTransform()));
    EXPECT_EQ(highlight->Target(), &Platform::CRectTransform::Of(Wheel()->Object()));
    Press(*Wheel()->Object().FindChild("Close"));
    EXPECT_EQ(State(), ETutorialState::BuyUnitMelee) << "the wheel closing ends the step";
}

// Below level 7 the world step shows nothing; from level 7 on it points at the Home button.
TEST_F(TutorialTest, TheWorldStepWaitsForLevelSeven)
{
    rig.Build();
    ASSERT_TRUE(rig.StepUntil([this] { return ArenaMenu()->IsActive(); }, 60));
    rig.Progress().SetLevel(5);
    Start(ETutorialState::OpenWorld);
    EXPECT_EQ(tutorial->HighlightedTarget(), nullptr);
    EXPECT_FALSE(highlight->IsShown());

    rig.Progress().SetLevel(6);
    rig.Progress().IncreaseLevel();
    EXPECT_EQ(tutorial->HighlightedTarget(), ObjectOf(ArenaMenu()->GetButtonHomeTransform()));
    EXPECT_TRUE(highlight->IsShown());
}

// A step that cannot find what to point at logs it and lifts the highlight: nothing stays blocked, and
// the step tries again when its menu opens.
TEST_F(TutorialTest, AStepWithoutItsElementLiftsTheHighlight)
{
    rig.Build();
    ASSERT_TRUE(rig.StepUntil([this] { return ArenaMenu()->IsActive(); }, 60));
    rig.menus->OpenMenu(ToInt(EMenuId::MainPanel), {}, {}, false, std::nullopt);
    rig.Step(5);
    Start(ETutorialState::OpenDailyChallenge);
    ASSERT_TRUE(highlight->IsShown());

    PexoraTest::CLogCapture log;
    mainPanelHasButtons = false;
    rig.menus->CloseMenu(ToInt(EMenuId::MainPanel));
    rig.Step(5);
    rig.menus->OpenMenu(ToInt(EMenuId::MainPanel), {}, {}, false, std::nullopt);
    rig.Step(5);
    EXPECT_EQ(log.Count("Tutorial Error - Unknown transform"), 1u);
    EXPECT_FALSE(highlight->IsShown());
    EXPECT_FALSE(highlight->IsRaycastLocationValid({10.0f, 10.0f})) << "touches pass everywhere";
    EXPECT_EQ(tutorial->HighlightedTarget(), nullptr);
    EXPECT_EQ(State(), ETutorialState::OpenDailyChallenge);

    mainPanelHasButtons = true;
    rig.menus->CloseMenu(ToInt(EMenuId::MainPanel));
    rig.Step(5);
    rig.menus->OpenMenu(ToInt(EMenuId::MainPanel), {}, {}, false, std::nullopt);
    rig.Step(5);
    Platform::CObject* daily = tutorial->HighlightedTarget();
    ASSERT_NE(daily, nullptr);
    Press(*daily);
    EXPECT_EQ(State(), ETutorialState::Done);
    EXPECT_EQ(reports, std::vector<std::string>{"OpenDailyChallenge_12"});
}
}  // namespace
