#include "platform/ui/linear_layout_group.h"

namespace Platform
{
void CLinearLayoutGroup::Arrange(const SRect& rect)
{
    const std::vector<CRectTransform*>& children = ActiveChildren();
    if (children.empty())
        return;
    const SRect inner = PaddedRect(rect);
    const int along = m_axis;
    const int across = 1 - m_axis;
    const float count = static_cast<float>(children.size());
    const float spacing = m_spacing * (count - 1.0f);
    const float share = (inner.Size()[along] - spacing) / count;

    float total = spacing;
    for (const CRectTransform* child : children)
        total += m_controlSize[along] ? share : child->Size()[along];
    const glm::vec2 align = AlignmentFractions(ChildAlignment());
    // Rows run left to right, columns top to bottom.
    const float alignAlong = along == 0 ? align.x : 1.0f - align.y;
    float cursor = (inner.Size()[along] - total) * alignAlong;

    for (CRectTransform* child : children)
    {
        glm::vec2 size = child->Size();
        if (m_controlSize[along])
            size[along] = share;
        if (m_controlSize[across])
            size[across] = inner.Size()[across];
        glm::vec2 min;
        if (along == 0)
            min = {inner.Min.x + cursor, inner.Min.y + (inner.Height() - size.y) * align.y};
        else
            min = {inner.Min.x + (inner.Width() - size.x) * align.x, inner.Max.y - cursor - size.y};
        Place(*child, rect, SRect::FromMinSize(min, size));
        cursor += size[along] + m_spacing;
    }
}
}  // namespace Platform
