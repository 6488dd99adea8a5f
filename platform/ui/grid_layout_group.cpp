/*
 * Lays out children in equal cells, filling row by row from the upper left. Sizes reports the
 * space the grid asks for, and Arrange places the children in a given rectangle; both take their
 * column count from ColumnCount, save that the width request estimates it for an unconstrained
 * grid.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
void CGridLayoutGroup::SetConstraint(EGridConstraint constraint, int count)
{
    m_constraint = constraint;
    m_constraintCount = std::max(count, 1);
}

int CGridLayoutGroup::ColumnCount(const SRect& inner, int children) const
{
    switch (m_constraint)
    {
        case EGridConstraint::FixedColumnCount:
            return m_constraintCount;
        case EGridConstraint::FixedRowCount:
            // Rounds up: 5 children in 2 rows need 3 columns.
            return (children + m_constraintCount - 1) / m_constraintCount;
        default:
        {
            const float pitch = m_cellSize.x + m_spacing.x;
            // The last cell has no spacing after it, hence the extra one: width 320 with cells of
            // 100 and spacing 10 gives 330 / 110 = 3 columns.
            const int fitting =
                pitch > 0.0f ? static_cast<int>(std::floor((inner.Width() + m_spacing.x) / pitch)) : 1;
            return std::max(fitting, 1);
        }
    }
}

SLayoutSizes CGridLayoutGroup::Sizes(int axis)
{
    const int count = static_cast<int>(ActiveChildren().size());
    if (count == 0)
        return {PaddingAlong(axis), PaddingAlong(axis), 0.0f};
    // An unconstrained width request aims for a square, so 5 children ask for 3 columns.
    int columns =
        m_constraint == EGridConstraint::FixedColumnCount || m_constraint == EGridConstraint::FixedRowCount
            ? ColumnCount({}, count)
            : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    // Height depends on the width already laid out, so the horizontal axis has to be settled
    // first.
    if (axis == 1 && RectTransform() != nullptr)
        columns = ColumnCount(PaddedRect(RectTransform()->Rect()), count);
    columns = std::clamp(columns, 1, count);
    const int cells = axis == 0 ? columns : (count + columns - 1) / columns;
    const float size = PaddingAlong(axis) + static_cast<float>(cells) * (m_cellSize[axis] + m_spacing[axis]) -
                       m_spacing[axis];
    return {size, size, 0.0f};
}

void CGridLayoutGroup::Arrange(const SRect& rect)
{
    const std::vector<CRectTransform*>& children = ActiveChildren();
    if (children.empty())
        return;
    const SRect inner = PaddedRect(rect);
    const int count = static_cast<int>(children.size());
    const int columns = std::max(std::min(ColumnCount(inner, count), count), 1);
    const int rows = (count + columns - 1) / columns;
    const glm::vec2 pitch = m_cellSize + m_spacing;
    const glm::vec2 block(static_cast<float>(columns) * pitch.x - m_spacing.x,
                          static_cast<float>(rows) * pitch.y - m_spacing.y);
    const glm::vec2 align = AlignmentFractions(ChildAlignment());
    const float left = inner.Min.x + (inner.Width() - block.x) * align.x;
    // y grows upwards, so an align.y of 1 puts the block's top at inner.Max.y.
    const float top = inner.Max.y - (inner.Height() - block.y) * (1.0f - align.y);
    for (int i = 0; i < count; ++i)
    {
        const float column = static_cast<float>(i % columns);
        const float row = static_cast<float>(i / columns);
        // With top 300, cell height 50 and spacing 10, row 1 has its lower edge at 300 - 60 - 50 =
        // 190.
        const glm::vec2 min(left + column * pitch.x, top - row * pitch.y - m_cellSize.y);
        Place(*children[static_cast<size_t>(i)], rect, SRect::FromMinSize(min, m_cellSize));
    }
}
}  // namespace Platform
