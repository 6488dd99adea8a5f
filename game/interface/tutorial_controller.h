#pragma once

#include "platform/object/component.h"

namespace Pexora
{
// Leads a new player through the tutorial steps; it starts once the loading bar is full.
class CTutorialController : public Platform::CComponent
{
public:
    void Init() {}
    // What the current step wants pressed, or dropped onto for a drag step; null when nothing is shown.
    Platform::CObject* HighlightedTarget() const { return nullptr; }
    bool IsDragStep() const { return false; }
    // Where a drag step's drag starts.
    Platform::CObject* DragSource() const { return nullptr; }
};
}  // namespace Pexora
