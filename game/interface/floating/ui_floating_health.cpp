/*
 * Keeps a health bar over its unit: an update moves the rectangle to the unit's screen point and
 * passes the health share to the slider. Init supplies the unit and OnEnqueue drops it, so a
 * pooled bar follows nothing until its next Init.
 */
#include "game/interface/floating/ui_floating_health.h"

#include <cmath>
#include <limits>

#include "game/battle/units/unit_base.h"
#include "game/interface/floating/ui_floating_health_manager.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace Pexora
{
void CUiFloatingHealth::Init(CUiFloatingHealthManager& owner, CUnitBase& followed)
{
    manager = &owner;
    unit = &followed;
}

void CUiFloatingHealth::UpdateObject()
{
    // Init sets the manager together with the unit, so past this check the manager is set too.
    if (unit.Get() == nullptr)
        return;
    UpdatePosition();
    SetHealth(unit->Health().GetHealthPercentage());
}

void CUiFloatingHealth::UpdatePosition()
{
    rectTransform->SetAnchoredPosition(
        manager->ComputeScreenPosition(unit->Blackboard().Position + positionOffset));
}

void CUiFloatingHealth::SetHealth(float value)
{
    // The threshold is the smallest normal float, so in effect only an unchanged value is skipped;
    // a step from 0.50 to 0.49 reaches the slider.
    if (std::abs(value - currentHealth) < std::numeric_limits<float>::min())
        return;
    currentHealth = value;
    if (slider != nullptr)
        slider->SetValueWithoutNotify(value);
}

void CUiFloatingHealth::OnDequeue()
{
    if (slider != nullptr)
        slider->SetEnabled(true);
    SetState(true);
}

void CUiFloatingHealth::OnEnqueue()
{
    unit.Reset();
    if (slider != nullptr)
        slider->SetEnabled(false);
    // Also when returned while still fading in: that fade would otherwise leave the bar on screen.
    SetState(false);
}
}  // namespace Pexora
