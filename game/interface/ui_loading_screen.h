#pragma once

#include "engine/foundation/event.h"
#include "platform/object/component.h"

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

    void Init();
    // Ignored while a fill is running.
    void StartLoading();
    void SetTargetLoadingValue(float value) { targetLoadingValue = value; }
    void SetFillAmount(float value) { fillAmount = value; }
    float FillAmount() const { return fillAmount; }
    bool IsLoading() const;
    void SetEnableCanvasGroup(bool state) { visible = state; }
    bool IsVisible() const { return visible; }

protected:
    void OnTeardown() override { OnLoadingDone.RemoveAllListeners(); }

private:
    Platform::CRoutine Fill();

    float fillAmount = 0.0f;
    bool visible = false;
    Platform::CRoutineHandle loadingCoroutine;
};
}  // namespace Pexora
