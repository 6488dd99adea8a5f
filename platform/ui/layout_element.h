#pragma once

#include <glm/glm.hpp>

#include "platform/ui/ui_component.h"

namespace Platform
{
// What a layout group or a content-size fitter reads of a rectangle along one axis.
// [Units: canvas units; Flexible is a weight]
struct SLayoutSizes
{
    float Min = 0.0f;
    float Preferred = 0.0f;
    float Flexible = 0.0f;
};

// Overrides the sizes the rectangle reports to layout: a field left unset (below zero) keeps what
// the object's own layout group or label reports.
class CLayoutElement final : public CUiComponent
{
public:
    static constexpr float kUnset = -1.0f;

    // Axis 0 is the width, 1 the height.
    float MinSize(int axis) const { return m_min[axis]; }
    float PreferredSize(int axis) const { return m_preferred[axis]; }
    float FlexibleSize(int axis) const { return m_flexible[axis]; }
    void SetMinSize(int axis, float size) { m_min[axis] = size; }
    void SetPreferredSize(int axis, float size) { m_preferred[axis] = size; }
    void SetFlexibleSize(int axis, float weight) { m_flexible[axis] = weight; }
    // A layout group leaves an ignored rectangle where it is and gives it no room.
    bool IgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { m_ignoreLayout = ignore; }

    // The rectangle's sizes along an axis: its layout group's (the children's), else its label's,
    // else none; then the fields of its layout element that are set. The preferred size is never
    // below the minimum.
    static SLayoutSizes SizesOf(const CRectTransform& rect, int axis);

private:
    glm::vec2 m_min{kUnset};
    glm::vec2 m_preferred{kUnset};
    glm::vec2 m_flexible{kUnset};
    bool m_ignoreLayout = false;
};
}  // namespace Platform
