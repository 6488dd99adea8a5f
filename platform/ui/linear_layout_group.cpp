/*
 * Lays children out in a row or a column with one body of code, indexing vectors by axis. Sizes
 * reports the group's needs to whoever lays it out. Arrange divides the room through SizesAlong
 * where the group controls that axis, aligns the block of children and places them one after
 * another.
 */
#include "platform/ui/linear_layout_group.h"

#include <algorithm>

namespace Platform
{
SLayoutSizes CLinearLayoutGroup::ChildSizes(const CRectTransform& child, int axis) const
{
    if (m_controlSize[axis])
        return CLayoutElement::SizesOf(child, axis);
    const float size = child.Size()[axis];
    // Minimum and preferred are equal, so an uncontrolled child reports a fixed size with no share
    // in spare room.
    return {size, size, 0.0f};
}

SLayoutSizes CLinearLayoutGroup::Sizes(int axis)
{
    const std::vector<CRectTransform*>& children = ActiveChildren();
    SLayoutSizes total;
    for (const CRectTransform* child : children)
    {
        const SLayoutSizes sizes = ChildSizes(*child, axis);
        // Along the row the needs add up; across it the largest child decides.
        if (axis == m_axis)
        {
            total.Min += sizes.Min;
            total.Preferred += sizes.Preferred;
            total.Flexible += sizes.Flexible;
        }
        else
        {
            total.Min = std::max(total.Min, sizes.Min);
            total.Preferred = std::max(total.Preferred, sizes.Preferred);
            total.Flexible = std::max(total.Flexible, sizes.Flexible);
        }
    }
    // The check for no children matters because size() - 1 is unsigned and would wrap round to a
    // huge number.
    const float spacing =
        axis == m_axis && !children.empty() ? m_spacing * static_cast<float>(children.size() - 1) : 0.0f;
    total.Min += PaddingAlong(axis) + spacing;
    total.Preferred += PaddingAlong(axis) + spacing;
    return total;
}

void CLinearLayoutGroup::SizesAlong(float room)
{
    const std::vector<CRectTransform*>& children = ActiveChildren();
    m_along.clear();
    SLayoutSizes total;
    for (const CRectTransform* child : children)
    {
        const SLayoutSizes sizes = ChildSizes(*child, m_axis);
        total.Min += sizes.Min;
        total.Preferred += sizes.Preferred;
        total.Flexible += sizes.Flexible;
        m_along.push_back(0.0f);
    }
    const float count = static_cast<float>(children.size());
    for (size_t i = 0; i < children.size(); ++i)
    {
        const SLayoutSizes sizes = ChildSizes(*children[i], m_axis);
        // Two children with minimum 50 and preferred 100 in a room of 150 get t = 0.5, so 75 each.
        // Below the total minimum t stays 0, and the children keep their minimums and overflow.
        if (room <= total.Preferred)
        {
            const float span = total.Preferred - total.Min;
            const float t = span > 0.0f ? std::clamp((room - total.Min) / span, 0.0f, 1.0f) : 0.0f;
            m_along[i] = sizes.Min + (sizes.Preferred - sizes.Min) * t;
        }
        else
        {
            // With 60 to spare and weights 1 and 3, the children gain 15 and 45.
            const float extra = room - total.Preferred;
            m_along[i] = sizes.Preferred +
                         (total.Flexible > 0.0f ? extra * sizes.Flexible / total.Flexible : extra / count);
        }
    }
}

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
    // Must come before the total below, which reads m_along. It refills the list that children
    // refers to, with the same rectangles.
    if (m_controlSize[along])
        SizesAlong(inner.Size()[along] - spacing);

    float total = spacing;
    for (size_t i = 0; i < children.size(); ++i)
        total += m_controlSize[along] ? m_along[i] : children[i]->Size()[along];
    const glm::vec2 align = AlignmentFractions(ChildAlignment());
    // Rows run left to right, columns top to bottom.
    const float alignAlong = along == 0 ? align.x : 1.0f - align.y;
    // The cursor starts after the aligned share of the free room: 40 free and centred starts at
    // 20. When the children overflow it is negative, so a centred block sticks out at both ends.
    float cursor = (inner.Size()[along] - total) * alignAlong;

    for (size_t i = 0; i < children.size(); ++i)
    {
        CRectTransform* child = children[i];
        glm::vec2 size = child->Size();
        if (m_controlSize[along])
            size[along] = m_along[i];
        if (m_controlSize[across])
            size[across] = inner.Size()[across];
        glm::vec2 min;
        // Local y points up, so a column measures the cursor down from the top edge and takes off
        // the child's height to reach its lower edge.
        if (along == 0)
            min = {inner.Min.x + cursor, inner.Min.y + (inner.Height() - size.y) * align.y};
        else
            min = {inner.Min.x + (inner.Width() - size.x) * align.x, inner.Max.y - cursor - size.y};
        Place(*child, rect, SRect::FromMinSize(min, size));
        cursor += size[along] + m_spacing;
    }
}
}  // namespace Platform
