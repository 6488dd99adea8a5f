#pragma once

#include "platform/ui/ui_component.h"

namespace Platform
{
// Keeps its rectangle over the screen's safe area: anchors at the safe area's corners as
// fractions of the screen, no offsets. Meant for a rectangle whose parent covers the screen.
class CSafeAreaFitter final : public CUiComponent
{
public:
    // Fits the rectangle now; it also follows the safe area every frame.
    void Refresh();

protected:
    void OnActivate() override { Refresh(); }
    void LateTick() override { Refresh(); }
};
}  // namespace Platform
