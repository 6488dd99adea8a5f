#pragma once

#include "platform/ui/ui_component.h"

namespace Platform
{
// Beside a canvas: while disabled, the pointer passes through that canvas's graphics. A canvas
// without one is hit normally.
class CGraphicRaycaster final : public CUiComponent
{
public:
    ~CGraphicRaycaster() override { Release(&SUiSlots::Raycaster, this); }

protected:
    void OnCreate() override
    {
        CUiComponent::OnCreate();
        Claim(&SUiSlots::Raycaster, this);
    }
};
}  // namespace Platform
