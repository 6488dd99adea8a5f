/*
 * Switches scene objects, components and canvas groups on or off and finds the canvas that governs
 * a component. The helpers keep no state, and the setters accept null, whereas GetRootCanvas takes
 * a reference.
 */
#include "engine/foundation/core/extension.h"

#include "platform/object/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace VelmoEngine
{
void CExtension::SetActiveObject(Platform::CObject* object, bool state)
{
    // Compares the object's own flag, so an inactive parent does not affect the decision to write.
    if (object != nullptr && object->ActiveSelf() != state)
        object->SetActive(state);
}

void CExtension::SetActiveBehaviour(Platform::CComponent* component, bool state)
{
    if (component != nullptr && component->Enabled() != state)
        component->SetEnabled(state);
}

void CExtension::SetEnableCanvas(Platform::CCanvasGroup* canvasGroup, bool state)
{
    if (canvasGroup == nullptr)
        return;
    // All three values are written without comparing first; a group with only its alpha at 0 could
    // still take pointer input.
    canvasGroup->SetAlpha(ToFloat(state));
    canvasGroup->SetInteractable(state);
    canvasGroup->SetBlocksRaycasts(state);
}

Platform::CCanvas* CExtension::GetRootCanvas(const Platform::CComponent& component)
{
    Platform::CCanvas* nearest = component.Object().GetComponentInParent<Platform::CCanvas>();
    if (nearest == nullptr)
        return nullptr;
    const auto* rect = nearest->Object().GetComponent<Platform::CRectTransform>();
    Platform::CCanvas* root = rect != nullptr ? rect->RootCanvas() : nullptr;
    // The nearest canvas also stands in when its object has no rect transform to ask.
    return root != nullptr ? root : nearest;
}
}  // namespace VelmoEngine
