/*
 * Shared ground of the layout groups: it registers the group in its object's layout slot, gathers
 * the children that take part and pins each to its cell. Derived groups decide the cells in
 * Arrange.
 */
#include "platform/ui/layout_group.h"

namespace Platform
{
namespace
{
bool IsIgnored(const CObject& child)
{
    const auto* element = child.GetComponent<CLayoutElement>();
    // A disabled layout element no longer excludes its child.
    return element != nullptr && element->IsActiveAndEnabled() && element->IgnoreLayout();
}
}  // namespace

CLayoutGroup::~CLayoutGroup()
{
    Release(&SUiSlots::Layout, this);
}

void CLayoutGroup::OnCreate()
{
    CUiComponent::OnCreate();
    Claim(&SUiSlots::Layout, this);
}

void CLayoutGroup::Rebuild()
{
    if (const CRectTransform* rect = RectTransform())
        Arrange(rect->Rect());
}

SRect CLayoutGroup::PaddedRect(const SRect& rect) const
{
    return {{rect.Min.x + m_padding.Left, rect.Min.y + m_padding.Bottom},
            {rect.Max.x - m_padding.Right, rect.Max.y - m_padding.Top}};
}

void CLayoutGroup::Place(CRectTransform& child, const SRect& parentRect, const SRect& cell)
{
    const glm::vec2 upperLeft(0.0f, 1.0f);
    child.SetAnchors(upperLeft, upperLeft);
    child.SetSizeDelta(cell.Size());
    // The anchored position runs from the parent's upper left corner to the child's pivot. In a
    // parent from (0, 0) to (200, 100), a 50 by 30 cell at (10, 60) with a central pivot gives
    // (35, -25).
    const glm::vec2 anchorPoint(parentRect.Min.x, parentRect.Max.y);
    child.SetAnchoredPosition(cell.Min + child.Pivot() * cell.Size() - anchorPoint);
}

const std::vector<CRectTransform*>& CLayoutGroup::ActiveChildren()
{
    // Each call refills the one shared list, so don't call this while looping over an earlier
    // result.
    m_children.clear();
    for (CObject* child : Object().Children())
        if (child->ActiveSelf() && !child->IsDestroyed())
            if (auto* rect = child->GetComponent<CRectTransform>(); rect != nullptr && !IsIgnored(*child))
                m_children.push_back(rect);
    return m_children;
}
}  // namespace Platform
