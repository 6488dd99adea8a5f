/*
 * Works out what a rectangle asks of layout along one axis. Sizes come first from a live layout
 * group or label, and the live layout element then overrides them field by field.
 */
#include "platform/ui/layout_element.h"

#include <algorithm>

#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"

namespace Platform
{
namespace
{
bool IsLive(const CComponent* component)
{
    return component != nullptr && component->IsActiveAndEnabled() && !component->IsDestroyed();
}
}  // namespace

SLayoutSizes CLayoutElement::SizesOf(const CRectTransform& rect, int axis)
{
    SLayoutSizes sizes;
    const SUiSlots& slots = rect.Slots();
    // A disabled layout group falls through to the label. A label sets the preferred size alone,
    // so its minimum of 0 lets a group shrink it.
    if (IsLive(slots.Layout))
        sizes = slots.Layout->Sizes(axis);
    else if (const auto* text = dynamic_cast<const CText*>(slots.Graphic); IsLive(text))
        sizes.Preferred = text->PreferredSize()[axis];
    if (const auto* element = rect.Object().GetComponent<CLayoutElement>(); IsLive(element))
    {
        if (element->m_min[axis] >= 0.0f)
            sizes.Min = element->m_min[axis];
        if (element->m_preferred[axis] >= 0.0f)
            sizes.Preferred = element->m_preferred[axis];
        if (element->m_flexible[axis] >= 0.0f)
            sizes.Flexible = element->m_flexible[axis];
    }
    // Runs after the overrides: a minimum of 50 over a label preferring 30 gives a preferred size
    // of 50.
    sizes.Preferred = std::max(sizes.Preferred, sizes.Min);
    return sizes;
}
}  // namespace Platform
