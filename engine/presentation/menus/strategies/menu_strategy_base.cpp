/*
 * Gives the strategies their frame step and progress fraction, keeping no state of its own.
 */
#include "engine/presentation/menus/strategies/menu_strategy_base.h"

#include <glm/common.hpp>

#include "engine/presentation/menus/menu_base.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
float CMenuStrategyBase::FrameDelta(const CMenuBase& pMenu, bool unscaled)
{
    const Platform::CFrameClock& clock = pMenu.World().Clock();
    return static_cast<float>(unscaled ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

float CMenuStrategyBase::ProgressOf(float elapsedSeconds, float durationSeconds)
{
    // Testing the duration first avoids dividing by zero; 0.1 s of 0.25 s gives 0.4, and 0.3 s
    // gives 1.
    return durationSeconds > 0.0f ? glm::clamp(elapsedSeconds / durationSeconds, 0.0f, 1.0f) : 1.0f;
}
}  // namespace VelmoEngine
