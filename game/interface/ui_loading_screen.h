#pragma once

#include "engine/foundation/events/event.h"
#include "engine/presentation/widgets/ui_image.h"
#include "platform/object/component.h"

namespace Platform
{
class CCanvasGroup;
}

namespace Pexora
{
// The start-up loading bar: fills 0.02 per frame up to the target that start-up sets (0.3, 0.6,
// 0.8, 1.0) and announces once when it is full.
class CUiLoadingScreen : public Platform::CComponent
{
public:
    static constexpr float kStep = 0.02f;

    VelmoEngine::CEvent<> OnLoadingDone;
    float targetLoadingValue = 0.0f;
    // Designer data: the filled bar and the group that shows the screen, bound from the layout.
    VelmoEngine::CUiImage fillBar;
    Platform::CCanvasGroup* canvasGroup = nullptr;

    // Binds the bar to its image as it is now.
    void Init();
    // Ignored while a fill is running.
    void StartLoading();
    void SetTargetLoadingValue(float value) { targetLoadingValue = value; }
    void SetFillAmount(float value) { fillBar.SetFill(value); }
    bool IsLoading() const;
    void SetEnableCanvasGroup(bool state);

protected:
    void OnTeardown() override { OnLoadingDone.RemoveAllListeners(); }

private:
    Platform::CRoutine Fill();

    Platform::CRoutineHandle loadingCoroutine;
};
}  // namespace Pexora
