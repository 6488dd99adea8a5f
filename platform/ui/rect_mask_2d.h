#pragma once

#include "platform/ui/ui_component.h"

namespace Platform
{
// Clips everything below it to its rectangle's screen bounds, like a mask but needing no graphic
// of its own.
class CRectMask2D final : public CUiComponent
{
public:
    ~CRectMask2D() override { Release(&SUiSlots::RectMask, this); }

protected:
    void OnCreate() override
    {
        CUiComponent::OnCreate();
        Claim(&SUiSlots::RectMask, this);
    }
};
}  // namespace Platform
