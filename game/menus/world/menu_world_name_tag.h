#pragma once

#include "engine/presentation/widgets/ui_text.h"
#include "game/menus/world/menu_world_component.h"
#include "game/model/config/config_ids.h"
#include "platform/object/component.h"
#include "platform/routines/routine.h"

namespace Platform
{
class CCanvasGroup;
}

namespace Pexora
{
// The tag naming the arena in view and the levels it spans; a swipe fades it out and back in with the
// next arena's texts.
class CMenuWorldNameTag final : public Platform::CComponent, public IMenuWorldComponent
{
public:
    static constexpr double kChangeIntervalSeconds = 0.5;
    static constexpr double kFadeSeconds = 0.1;
    // The last level of the last arena, which has no next arena to end it.
    static constexpr const char* kNoLastLevel = "X";

    // Designer data.
    VelmoEngine::CUiText labelIndex;
    VelmoEngine::CUiText labelLevel;
    VelmoEngine::CUiText labelName;
    Platform::CCanvasGroup* canvasGroupLock = nullptr;
    Platform::CCanvasGroup* canvasGroup = nullptr;

    void Init(CMenuWorld& owner) override;
    void InitData() override {}
    void Release() override {}

    void ChangeWorld(EArena arena, bool force);
    void SetState(bool state, bool force);
    void UpdateGraphics(EArena arena);
    bool IsShownState() const { return isActive; }

private:
    Platform::CRoutine ChangeSequence(EArena arena);
    Platform::CRoutine Fade(float target);
    void StopRunning(Platform::CRoutineHandle& handle);

    CMenuWorld* menu = nullptr;
    Platform::CRoutineHandle stateTween;
    Platform::CRoutineHandle sequence;
    bool isActive = true;
};
}  // namespace Pexora
