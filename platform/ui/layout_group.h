#pragma once

#include <vector>

#include "platform/ui/alignment.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/ui_component.h"

namespace Platform
{
// Room kept free inside a layout group's rectangle. [Units: canvas units]
struct SPadding
{
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

// Places the active children of its object. The interface walk applies it every frame before it
// walks the children; it sets each child's anchors to the upper left corner and its position and
// size, which leave the child's layout untouched when nothing moved.
class CLayoutGroup : public CUiComponent
{
public:
    ~CLayoutGroup() override;

    const SPadding& Padding() const { return m_padding; }
    void SetPadding(const SPadding& padding) { m_padding = padding; }
    // Where the children sit as a block inside the padded rectangle.
    EAlignment ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(EAlignment alignment) { m_childAlignment = alignment; }

    // Places the children now, as the walk would (after adding rows, say, to read their places).
    void Rebuild();
    // What the children need along an axis (0 width, 1 height), padding and spacing included.
    virtual SLayoutSizes Sizes(int axis) = 0;

protected:
    void OnCreate() override;

    // The rectangle less the padding, in this object's local units.
    SRect PaddedRect(const SRect& rect) const;
    float PaddingAlong(int axis) const
    {
        return axis == 0 ? m_padding.Left + m_padding.Right : m_padding.Top + m_padding.Bottom;
    }
    // Puts a child's rectangle at a local rectangle of this object.
    static void Place(CRectTransform& child, const SRect& parentRect, const SRect& cell);
    // The rectangles of the active children, in order; reused between frames.
    const std::vector<CRectTransform*>& ActiveChildren();
    virtual void Arrange(const SRect& rect) = 0;

private:
    SPadding m_padding;
    EAlignment m_childAlignment = EAlignment::UpperLeft;
    std::vector<CRectTransform*> m_children;
};
}  // namespace Platform
