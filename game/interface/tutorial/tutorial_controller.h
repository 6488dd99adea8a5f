#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

#include "game/model/config/config_field_enums.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/routines/routine.h"

namespace Platform
{
class CObject;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class CGameSystemManager;
class CMenuManager;
class CPlayerDataManager;
class CTutorialComponent;
class CTutorialHighlight;
class CUiFloatingHandManager;
class CUiLoadingScreen;

// What the tutorial works with, handed over by the game controller.
struct STutorialContext
{
    CPlayerDataManager* PlayerData = nullptr;
    CMenuManager* Menus = nullptr;
    CGameSystemManager* GameSystems = nullptr;
    CUiFloatingHandManager* Hands = nullptr;
    CTutorialHighlight* Highlight = nullptr;
    // The tutorial starts once its bar is full; none starts it at Init.
    CUiLoadingScreen* LoadingScreen = nullptr;
    // The main panel's tab button of an index, null when there is none.
    std::function<Platform::CRectTransform*(int index)> MainPanelButton;
    // Analytics of a finished step: the state being left.
    std::function<void(ETutorialState left)> ReportProgress;
};

// Leads a new player through the tutorial steps, one at a time, from the first purchase to the daily
// challenges; it starts once the loading bar is full. The only stored state is the progress section's
// tutorial state; the step of that state is made anew at every start.
class CTutorialController : public Platform::CComponent
{
public:
    static constexpr int kWorldOpenLevel = 7;
    static constexpr glm::vec2 kDefaultOffset{250.0f, 250.0f};

    CTutorialController();
    ~CTutorialController() override;

    void Init(STutorialContext tutorialContext);
    const STutorialContext& Context() const { return context; }
    // Null once gone: at teardown they may go first.
    CUiFloatingHandManager* Hands() const { return hands.Get(); }
    CTutorialHighlight* Highlight() const { return highlight.Get(); }

    // Releases the running step and starts the one of the stored state, none past the last.
    void ProcessProgress();
    // Reports the state being left, stores the new one and starts its step.
    void ChangeState(ETutorialState state);
    // Touches reach the target, and the element to press when that lies outside it.
    void ShowHighlight(Platform::CRectTransform& target, glm::vec2 offset = kDefaultOffset,
                       Platform::CRectTransform* pressable = nullptr);
    void ReleaseHighlight();
    void Release();
    // "Tutorial Error - " and the message, to the error log.
    static void LogError(std::string_view message);

    // Runs a step's routine on the controller; one at a time, stopped with the step.
    void StartStepRoutine(Platform::CRoutine routine);
    void StopStepRoutine();

    // What the current step wants pressed, or dragged onto when IsDragStep(): a button's object, or on
    // the board the object of the cell (CArenaGridElement) to drop the unit on. Null while no highlight
    // is shown (the step waits for a menu, or has nothing to press).
    Platform::CObject* HighlightedTarget() const;
    // The step asks for a drag on the board, from DragSource() onto HighlightedTarget().
    bool IsDragStep() const;
    // The object of the cell (CArenaGridElement) holding the unit to drag; null unless IsDragStep().
    Platform::CObject* DragSource() const;

protected:
    void Tick() override;
    void OnTeardown() override;

private:
    void OnLoadingDone();
    static std::unique_ptr<CTutorialComponent> MakeComponent(ETutorialState state);

    STutorialContext context;
    std::unique_ptr<CTutorialComponent> activeComponent;
    Platform::CRoutineHandle stepRoutine;
    Platform::CHandle<CUiLoadingScreen> loadingScreen;  // while it is listened to
    Platform::CHandle<CUiFloatingHandManager> hands;
    Platform::CHandle<CTutorialHighlight> highlight;
};
}  // namespace Pexora
