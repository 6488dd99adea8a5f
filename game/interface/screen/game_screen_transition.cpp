/*
 * Slides a curtain over the screen and away again. Start sets the direction and starting position,
 * Tick moves the curtain by elapsed time, and EndMovement settles visibility and camera culling
 * before running the waiting callbacks. Callbacks gather in one list, so a movement that replaces
 * another also answers the callers of the first. Position 0 is the covering place, reached from -1
 * and left toward 1.
 */
#include "game/interface/screen/game_screen_transition.h"

#include <utility>

#include "engine/foundation/core/extension.h"
#include "engine/presentation/widgets/screen.h"
#include "game/model/camera/camera_controller.h"
#include "platform/object/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
namespace
{
// Culling masks: 0 has no bits set, -1 has them all and lets every layer be drawn.
constexpr int kCullNothing = 0;
constexpr int kCullAll = -1;
}  // namespace

void CGameScreenTransition::Init(CCameraController* camera)
{
    canvasGroup = GetComponent<Platform::CCanvasGroup>();
    cameraController = camera;
    const float travel = transitionRectTransform != nullptr ? transitionRectTransform->Size().y : 0.0f;
    // One unit of position: a curtain 300 high on a screen of 1000 gives 1600, so position -1 puts
    // it at y -1600.
    transitionHeight = 2.0f * travel + static_cast<float>(VelmoEngine::CScreen::Height());
    SetState(false);
}

void CGameScreenTransition::SetState(bool state)
{
    isActive = state;
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, state);
}

void CGameScreenTransition::SetColor(EBattleResult result)
{
    const bool victory = result == EBattleResult::Victory;
    const bool draw = result == EBattleResult::Draw;
    // Results other than Victory and Draw, None included, get red.
    const glm::vec4& dark = victory ? Green : draw ? Yellow : Red;
    const glm::vec4& light = victory ? GreenLight : draw ? YellowLight : RedLight;
    for (Platform::CImage* image : backgrounds)
        image->SetColor(dark);
    for (Platform::CImage* image : transitions)
        image->SetColor(light);
}

void CGameScreenTransition::ShowTransition(std::function<void()> onComplete)
{
    Start(EMovement::In, std::move(onComplete));
}

void CGameScreenTransition::HideTransition(std::function<void()> onComplete)
{
    Start(EMovement::Out, std::move(onComplete));
}

void CGameScreenTransition::ShowLoading(std::function<void()> loadingAction, std::function<void()> onComplete)
{
    Start(EMovement::In, std::move(loadingAction));
    // Set after Start, which would otherwise take this new cycle for an interrupted one and cancel
    // it.
    loadingOutPending = true;
    loadingOnComplete = std::move(onComplete);
}

void CGameScreenTransition::WhenMovementEnds(std::function<void()> callback)
{
    if (!callback)
        return;
    if (IsMoving())
        pending.push_back(std::move(callback));
    else
        callback();
}

void CGameScreenTransition::Start(EMovement next, std::function<void()> onComplete)
{
    // An interrupted loading cycle still owes its caller the end.
    if (loadingOutPending)
    {
        loadingOutPending = false;
        if (loadingOnComplete)
            pending.push_back(std::move(loadingOnComplete));
        loadingOnComplete = nullptr;
    }
    if (onComplete)
        pending.push_back(std::move(onComplete));
    movement = next;
    seconds = 0.0f;
    if (next == EMovement::In)
    {
        SetState(true);
        SetPosition(-1.0f);
    }
    else
    {
        // The game view is drawn again before the curtain uncovers it.
        SetCulling(true);
        SetPosition(0.0f);
    }
}

void CGameScreenTransition::Tick()
{
    if (!IsMoving())
        return;
    // Position moves at two units a second: an entrance goes from -1 to 0 in 0.5 s, an exit from 0
    // to 1 in the same time.
    seconds += static_cast<float>(World().Clock().DeltaTime());
    // Not clamped: the last step may carry the curtain a frame's travel past its mark.
    SetPosition(movement == EMovement::In ? 2.0f * seconds - 1.0f : 2.0f * seconds);
    if (seconds >= TransitionDuration)
        EndMovement();
}

void CGameScreenTransition::EndMovement()
{
    const EMovement ended = movement;
    movement = EMovement::None;
    // Taken out first, since a callback may start a movement or add to pending while the loop
    // runs. With movement already None, WhenMovementEnds called from a callback runs its own at
    // once unless a new movement has begun.
    std::vector<std::function<void()>> callbacks = std::move(pending);
    pending.clear();
    if (ended == EMovement::In)
        SetCulling(false);
    else
        // Hidden before the callbacks, so one that shows the curtain again keeps it shown.
        SetState(false);
    for (std::function<void()>& callback : callbacks)
        callback();
    // Tested after the callbacks: a loadingAction that started its own show or hide has cleared
    // the flag, and no second exit follows.
    if (ended == EMovement::In && loadingOutPending)
    {
        loadingOutPending = false;
        Start(EMovement::Out, std::move(loadingOnComplete));
        loadingOnComplete = nullptr;
    }
}

void CGameScreenTransition::SetPosition(float p)
{
    position = p;
    if (content != nullptr)
        content->SetAnchoredPosition({0.0f, transitionHeight * p});
}

void CGameScreenTransition::SetCulling(bool renderAll)
{
    if (cameraController != nullptr)
        cameraController->SetCullingMask(renderAll ? kCullAll : kCullNothing);
}
}  // namespace Pexora
