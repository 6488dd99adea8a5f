/*
 * Divides the safe area's corners by the screen size to get anchors, and zeroes position and size
 * offsets so that the anchors alone decide the rectangle; with no system, rectangle or positive
 * screen size nothing changes.
 */
#include "platform/ui/safe_area_fitter.h"

#include "platform/ui/ui_system.h"

namespace Platform
{
void CSafeAreaFitter::Refresh()
{
    const CUiSystem* system = CUiSystem::Current();
    CRectTransform* rect = RectTransform();
    if (system == nullptr || rect == nullptr)
        return;
    const glm::vec2 screen = system->Screen().Size();
    if (screen.x <= 0.0f || screen.y <= 0.0f)
        return;
    const SRect safe = system->Screen().SafeArea();
    rect->SetAnchors(safe.Min / screen, safe.Max / screen);
    rect->SetAnchoredPosition(glm::vec2(0.0f));
    rect->SetSizeDelta(glm::vec2(0.0f));
}
}  // namespace Platform
