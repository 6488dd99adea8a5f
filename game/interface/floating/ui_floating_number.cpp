/*
 * Runs one damage number from hit to return: Init fixes its start point and label, then updates
 * add up the frame time, raise it by up to one world unit and ask the manager to take it back. The
 * target is read only in Init, so the number does not follow a unit that moves on.
 */
#include "game/interface/floating/ui_floating_number.h"

#include "game/battle/units/unit_base.h"
#include "game/interface/floating/ui_floating_number_manager.h"
#include "game/interface/ui_number.h"
#include "platform/object/world.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CUiFloatingNumber::Init(CUiFloatingNumberManager& owner, const CUnitBase& target, int damage)
{
    manager = &owner;
    Platform::CRandom& random = owner.Random();
    const float rx = random.Range(-kSpread, kSpread);
    const float rz = random.Range(-kSpread, kSpread);
    originPosition = target.Blackboard().Position + positionOffset + glm::vec3(rx, 0.0f, rz);
    if (label != nullptr)
    {
        label->Init();
        label->Set(damage);
    }
    // A reused number still holds the time of its last run; without the reset it could be returned
    // on its first update.
    time = 0.0f;
    UpdatePosition();
}

void CUiFloatingNumber::UpdateObject()
{
    time += static_cast<float>(World().Clock().DeltaTime());
    UpdatePosition();
    if (time > Duration)
        manager->ReleaseNumber(*this);
}

void CUiFloatingNumber::UpdatePosition()
{
    // At 0.25 s of 0.5 s this gives 1 - 0.5 * 0.5 = 0.75, three quarters of the rise.
    const float p = Interpolation(time / Duration);
    rectTransform->SetAnchoredPosition(
        manager->ComputeScreenPosition(originPosition + glm::vec3(0.0f, p, 0.0f)));
}

void CUiFloatingNumber::OnDequeue()
{
    SetState(true);
}

void CUiFloatingNumber::OnEnqueue()
{
    SetState(false);
}
}  // namespace Pexora
