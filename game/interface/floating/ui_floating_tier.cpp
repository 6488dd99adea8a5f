/*
 * Shows a unit's badge and moves it to the unit's screen point while the unit is active.
 * InitObject prepares the widget once per clone, whereas Init sets it from the followed unit's
 * config id on each use.
 */
#include "game/interface/floating/ui_floating_tier.h"

#include "game/battle/units/unit_base.h"
#include "game/interface/floating/ui_floating_tier_manager.h"
#include "game/interface/widgets/ui_tier.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CUiFloatingTier::InitObject(int itemIndex)
{
    CUiFloatingCanvas::InitObject(itemIndex);
    // Init passes the manager only later, but the widget needs its resources now, so it is looked
    // up among the parents of the clone.
    manager = Object().GetComponentInParent<CUiFloatingTierManager>();
    if (unitTier != nullptr && manager != nullptr)
        unitTier->Init({.Resources = manager->Resources()});
}

void CUiFloatingTier::Init(CUiFloatingTierManager& owner, CUnitBase& followed)
{
    manager = &owner;
    unit = &followed;
    if (unitTier != nullptr)
        unitTier->Set(followed.Config().Id());
}

void CUiFloatingTier::UpdateObject()
{
    const CUnitBase* followed = unit.Get();
    // The badge of an inactive unit stays at its last position until it is returned.
    if (followed == nullptr || !followed->Blackboard().IsActive)
        return;
    rectTransform->SetAnchoredPosition(
        manager->ComputeScreenPosition(followed->Blackboard().Position + positionOffset));
}

void CUiFloatingTier::OnDequeue()
{
    SetState(true);
}

void CUiFloatingTier::OnEnqueue()
{
    unit.Reset();
    SetState(false);
}
}  // namespace Pexora
