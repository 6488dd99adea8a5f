/*
 * Runs the tutorial as a chain of step objects, of which at most one is active. The stored
 * tutorial state selects the step to build, and the step is given the state that follows its own.
 * ChangeState stores a new state and goes back through ProcessProgress, which releases the old
 * step before making the next. Release clears the step together with the routine and highlight
 * that serve it.
 */
#include "game/interface/tutorial/tutorial_controller.h"

#include <string>
#include <utility>

#include "game/interface/tutorial/tutorial_arena_steps.h"
#include "game/interface/tutorial/tutorial_board_steps.h"
#include "game/interface/tutorial/tutorial_highlight.h"
#include "game/interface/tutorial/tutorial_world_steps.h"
#include "game/interface/ui_floating_hand_manager.h"
#include "game/interface/ui_loading_screen.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/core/log.h"

namespace Pexora
{
CTutorialController::CTutorialController() = default;
CTutorialController::~CTutorialController() = default;

void CTutorialController::Init(STutorialContext tutorialContext)
{
    context = std::move(tutorialContext);
    // The context keeps plain pointers; these handles are what Hands() and Highlight() read, so
    // both can report an object that has gone.
    hands = context.Hands;
    highlight = context.Highlight;
    if (context.Highlight != nullptr)
        context.Highlight->Init();
    if (context.LoadingScreen == nullptr)
    {
        ProcessProgress();
        return;
    }
    // Progress is not processed here: the first step waits for this callback. The handle kept
    // below lets OnTeardown remove the listener again.
    context.LoadingScreen->OnLoadingDone.AddListener({this, &CTutorialController::OnLoadingDone});
    loadingScreen = context.LoadingScreen;
}

void CTutorialController::OnLoadingDone()
{
    ProcessProgress();
}

// The constructor argument is the state that comes after the step. One class can serve several
// states: BuyFirstUnit makes a buy step leading to PlayFirstLevel, while BuyUnitRange makes the
// same class with another unit type, leading to PlayThirdLevel.
std::unique_ptr<CTutorialComponent> CTutorialController::MakeComponent(ETutorialState state)
{
    using S = ETutorialState;
    switch (state)
    {
        case S::Opening:
            return std::make_unique<CTutorialComponentOpening>(S::BuyFirstUnit);
        case S::BuyFirstUnit:
            return std::make_unique<CTutorialComponentBuyUnit>(S::PlayFirstLevel, EUnitType::Melee);
        case S::PlayFirstLevel:
            return std::make_unique<CTutorialComponentPlayLevel>(S::SpinArenaWheel);
        case S::SpinArenaWheel:
            return std::make_unique<CTutorialComponentSpinWheel>(S::BuyUnitMelee);
        case S::BuyUnitMelee:
            return std::make_unique<CTutorialComponentBuyUnit>(S::MergeUnit, EUnitType::Melee);
        case S::MergeUnit:
            return std::make_unique<CTutorialComponentMergeUnit>(S::MoveUnitForward);
        case S::MoveUnitForward:
            return std::make_unique<CTutorialComponentMoveUnit>(S::PlaySecondLevel);
        case S::PlaySecondLevel:
            return std::make_unique<CTutorialComponentPlayLevel>(S::BuyUnitRange);
        case S::BuyUnitRange:
            return std::make_unique<CTutorialComponentBuyUnit>(S::PlayThirdLevel, EUnitType::Range);
        case S::PlayThirdLevel:
            return std::make_unique<CTutorialComponentPlayLevel>(S::OpenWorld);
        case S::OpenWorld:
            return std::make_unique<CTutorialComponentOpenWorld>(S::OpenDailyChallenge);
        case S::OpenDailyChallenge:
            return std::make_unique<CTutorialComponentOpenDailyChallenge>(S::Done);
        // Done has no step and lands here, as does any state without a case; ProcessProgress then
        // leaves the tutorial idle.
        default:
            return nullptr;
    }
}

void CTutorialController::ProcessProgress()
{
    // Releasing first makes a repeated call restart the stored state's step from its beginning.
    Release();
    if (context.PlayerData == nullptr)
        return;
    activeComponent = MakeComponent(context.PlayerData->Progress().TutorialState());
    if (activeComponent == nullptr)
        return;
    activeComponent->Init(*this);
    // Stays last: a step that changes the state from within Process comes back into
    // ProcessProgress, so activeComponent may be another step, or null, when this returns.
    activeComponent->Process();
}

// A running step can count on PlayerData here, since ProcessProgress makes no step without it.
void CTutorialController::ChangeState(ETutorialState state)
{
    CPlayerDataProgress& progress = context.PlayerData->Progress();
    // Must precede SetTutorialState: progress is a reference, so reading it afterwards would
    // report the state being entered.
    if (context.ReportProgress)
        context.ReportProgress(progress.TutorialState());
    progress.SetTutorialState(state);
    ProcessProgress();
}

void CTutorialController::ShowHighlight(Platform::CRectTransform& target, glm::vec2 offset,
                                        Platform::CRectTransform* pressable)
{
    if (CTutorialHighlight* shown = Highlight())
        shown->Show(target, offset, pressable);
}

void CTutorialController::ReleaseHighlight()
{
    if (CTutorialHighlight* shown = Highlight())
        shown->Release();
}

void CTutorialController::Release()
{
    // Gone first, so that nothing it releases can reach it again.
    if (std::unique_ptr<CTutorialComponent> step = std::move(activeComponent))
        step->Release();
    // These two run even when no step was active, so a leftover routine or highlight is cleared as
    // well.
    StopStepRoutine();
    ReleaseHighlight();
}

void CTutorialController::LogError(std::string_view message)
{
    Platform::CLog::Error("Tutorial Error - " + std::string(message));
}

void CTutorialController::StartStepRoutine(Platform::CRoutine routine)
{
    // Without this the new handle would overwrite the old one, and the earlier routine could no
    // longer be stopped from here.
    StopStepRoutine();
    stepRoutine = StartRoutine(std::move(routine));
}

void CTutorialController::StopStepRoutine()
{
    StopRoutine(std::exchange(stepRoutine, {}));
}

Platform::CObject* CTutorialController::HighlightedTarget() const
{
    // A missing highlight counts as shown, so the press target is still reported when there is no
    // overlay.
    const bool shown = Highlight() == nullptr || Highlight()->IsShown();
    return activeComponent != nullptr && shown ? activeComponent->PressTarget() : nullptr;
}

bool CTutorialController::IsDragStep() const
{
    // A non-null HighlightedTarget() implies an active step, which is what makes the dereference
    // on the right valid.
    return HighlightedTarget() != nullptr && activeComponent->DragSource() != nullptr;
}

Platform::CObject* CTutorialController::DragSource() const
{
    return IsDragStep() ? activeComponent->DragSource() : nullptr;
}

void CTutorialController::Tick()
{
    if (activeComponent != nullptr)
        activeComponent->UpdateComponent();
}

void CTutorialController::OnTeardown()
{
    Release();
    // The handle yields null when there was no loading screen or it has already gone, so the
    // listener is removed only from a screen that still exists.
    if (CUiLoadingScreen* screen = std::exchange(loadingScreen, {}).Get())
        screen->OnLoadingDone.RemoveListener({this, &CTutorialController::OnLoadingDone});
}
}  // namespace Pexora
