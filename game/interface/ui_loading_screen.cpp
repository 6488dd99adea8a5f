/*
 * Runs the bar as a routine that adds a step per frame, waits at the target, and at 1 hides the
 * screen and raises the event.
 */
#include "game/interface/ui_loading_screen.h"

#include <algorithm>

#include "engine/foundation/core/extension.h"
#include "platform/object/world.h"

namespace Pexora
{
void CUiLoadingScreen::Init()
{
    fillBar.Init(nullptr);
    SetFillAmount(0.0f);
}

void CUiLoadingScreen::SetEnableCanvasGroup(bool state)
{
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, state);
}

bool CUiLoadingScreen::IsLoading() const
{
    return loadingCoroutine.Valid() && World().IsRoutineRunning(loadingCoroutine);
}

void CUiLoadingScreen::StartLoading()
{
    if (IsLoading())
        return;
    loadingCoroutine = StartRoutine(Fill());
}

Platform::CRoutine CUiLoadingScreen::Fill()
{
    SetEnableCanvasGroup(true);
    float progress = 0.0f;
    for (;;)
    {
        if (progress >= 1.0f)
        {
            SetEnableCanvasGroup(false);
            // Cleared before the event, so a listener can start a new fill at once.
            loadingCoroutine = {};
            OnLoadingDone.Invoke();
            co_return;
        }
        SetFillAmount(progress);
        // At a target of 0.3 the loop idles there until the target is raised. The target must not
        // be negative, as std::clamp needs ordered bounds.
        progress = std::clamp(progress + kStep, 0.0f, targetLoadingValue);
        co_await Platform::NextFrame();
    }
}
}  // namespace Pexora
