/*
 * Claims the group slot and answers whether the groups on and above a rectangle permit
 * interaction.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>

namespace Platform
{
CCanvasGroup::~CCanvasGroup()
{
    Release(&SUiSlots::Group, this);
}

void CCanvasGroup::OnCreate()
{
    CUiComponent::OnCreate();
    Claim(&SUiSlots::Group, this);
}

void CCanvasGroup::SetAlpha(float alpha)
{
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
}

bool CCanvasGroup::AllowsInteraction(const CRectTransform& rect)
{
    // One enabled group that forbids interaction decides; disabled groups are skipped, and with no
    // group at all the answer is true.
    for (const CRectTransform* above = &rect; above != nullptr; above = above->ParentRect())
        if (const CCanvasGroup* group = above->Slots().Group;
            group != nullptr && group->IsActiveAndEnabled() && !group->m_interactable)
            return false;
    return true;
}
}  // namespace Platform
