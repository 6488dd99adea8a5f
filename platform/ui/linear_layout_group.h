#pragma once

#include <vector>

#include "platform/ui/layout_group.h"

namespace Platform
{
// Children in one row or column, in order, Spacing apart. A controlled axis is sized by the
// group: along the row each child gets its preferred size (shrinking towards its minimum when the
// room is short) and the room left goes to the flexible children by weight, or to all alike when
// none is flexible; across the row they fill it. An axis the group does not control keeps each
// child's own size.
class CLinearLayoutGroup : public CLayoutGroup
{
public:
    // [Units: canvas units]
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    bool ChildControlWidth() const { return m_controlSize.x; }
    void SetChildControlWidth(bool control) { m_controlSize.x = control; }
    bool ChildControlHeight() const { return m_controlSize.y; }
    void SetChildControlHeight(bool control) { m_controlSize.y = control; }

    SLayoutSizes Sizes(int axis) override;

protected:
    // Axis 0 lays out a row, 1 a column (from the top down).
    explicit CLinearLayoutGroup(int axis) : m_axis(axis) {}

    void Arrange(const SRect& rect) override;

private:
    // The child's sizes as this group sees them: its layout sizes on a controlled axis, else its size.
    SLayoutSizes ChildSizes(const CRectTransform& child, int axis) const;
    // The children's sizes along the row for the room there is.
    void SizesAlong(float room);

    std::vector<float> m_along;  // per active child, reused between frames
    int m_axis;
    float m_spacing = 0.0f;
    glm::bvec2 m_controlSize{false};
};

class CHorizontalLayoutGroup final : public CLinearLayoutGroup
{
public:
    CHorizontalLayoutGroup() : CLinearLayoutGroup(0) {}
};

class CVerticalLayoutGroup final : public CLinearLayoutGroup
{
public:
    CVerticalLayoutGroup() : CLinearLayoutGroup(1) {}
};
}  // namespace Platform
