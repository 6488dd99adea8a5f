/*
 * Resizes a rectangle to the minimum or preferred size of its content by adjusting SizeDelta on
 * the axes that have a fit mode.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/ui/layout_element.h"

namespace Platform
{
CContentSizeFitter::~CContentSizeFitter()
{
    Release(&SUiSlots::Fitter, this);
}

void CContentSizeFitter::OnCreate()
{
    CUiComponent::OnCreate();
    Claim(&SUiSlots::Fitter, this);
}

void CContentSizeFitter::Fit()
{
    CRectTransform* rect = RectTransform();
    if (rect == nullptr)
        return;
    glm::vec2 sizeDelta = rect->SizeDelta();
    for (int axis = 0; axis < 2; ++axis)
    {
        if (m_fit[axis] != EFitMode::MinSize && m_fit[axis] != EFitMode::PreferredSize)
            continue;
        const SLayoutSizes sizes = CLayoutElement::SizesOf(*rect, axis);
        // With SizeDelta 20, a current size of 120 and 150 wanted, the delta grows by 30 to 50,
        // and the anchors still supply 100.
        const float wanted = m_fit[axis] == EFitMode::MinSize ? sizes.Min : sizes.Preferred;
        // The anchors' span stays; SizeDelta makes up the rest.
        sizeDelta[axis] += wanted - rect->Size()[axis];
    }
    rect->SetSizeDelta(sizeDelta);
}
}  // namespace Platform
