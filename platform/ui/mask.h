#pragma once

#include "platform/ui/ui_component.h"

namespace Platform
{
// Clips everything below it to its rectangle, for drawing and for the pointer alike. The clip is
// the rectangle's screen bounds, so a rotated mask clips to the box around it.
class CMask final : public CUiComponent
{
public:
    ~CMask() override { Release(&SUiSlots::Mask, this); }

protected:
    void OnCreate() override
    {
        CUiComponent::OnCreate();
        Claim(&SUiSlots::Mask, this);
    }
};
}  // namespace Platform
