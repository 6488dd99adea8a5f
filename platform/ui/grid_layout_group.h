#pragma once

#include <cstdint>

#include "platform/ui/layout_group.h"

namespace Platform
{
enum class EGridConstraint : uint8_t
{
    None = 0,      // reads as Flexible
    Flexible = 1,  // as many columns as fit the width
    FixedColumnCount = 2,
    FixedRowCount = 3,
};

// Children in cells of one size, row by row from the upper left.
class CGridLayoutGroup final : public CLayoutGroup
{
public:
    // [Units: canvas units]
    glm::vec2 CellSize() const { return m_cellSize; }
    void SetCellSize(glm::vec2 size) { m_cellSize = size; }
    glm::vec2 Spacing() const { return m_spacing; }
    void SetSpacing(glm::vec2 spacing) { m_spacing = spacing; }
    EGridConstraint Constraint() const { return m_constraint; }
    // [Limit: >= 1]
    int ConstraintCount() const { return m_constraintCount; }
    void SetConstraint(EGridConstraint constraint, int count = 1);

    // The width of its columns (as many as the constraint gives; a square block when flexible) and
    // the height of the rows they make.
    SLayoutSizes Sizes(int axis) override;

protected:
    void Arrange(const SRect& rect) override;

private:
    int ColumnCount(const SRect& inner, int children) const;

    glm::vec2 m_cellSize{100.0f};
    glm::vec2 m_spacing{0.0f};
    EGridConstraint m_constraint = EGridConstraint::Flexible;
    int m_constraintCount = 1;
};
}  // namespace Platform
