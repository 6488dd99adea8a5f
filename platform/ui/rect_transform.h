#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "platform/object/component.h"
#include "platform/ui_render/rect.h"

namespace Platform
{
class CCanvas;
class CCanvasGroup;
class CContentSizeFitter;
class CGraphic;
class CGraphicRaycaster;
class CLayoutGroup;
class CMask;
class CObject;
class CRectMask2D;

// The interface components of one object, found without a search while the interface is walked.
struct SUiSlots
{
    CCanvas* Canvas = nullptr;
    CCanvasGroup* Group = nullptr;
    CGraphic* Graphic = nullptr;
    CMask* Mask = nullptr;
    CRectMask2D* RectMask = nullptr;
    CLayoutGroup* Layout = nullptr;
    CGraphicRaycaster* Raycaster = nullptr;
    CContentSizeFitter* Fitter = nullptr;
};

// The rectangle of an interface object, placed inside its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle; the pivot is a fraction of this one. The
// rectangle's size is the anchors' span plus SizeDelta, and its pivot lies AnchoredPosition away
// from the point the pivot picks between the anchors. Layout writes the pivot's place into the
// object's local position; rotation and scale stay the transform's own. Moving the transform
// moves the anchored position with it.
//
// Layout is recomputed lazily: only when this rectangle's settings, its parent's rectangle or its
// parent changed. Coordinates are canvas units, y up; a root canvas's origin is its centre.
class CRectTransform final : public CComponent
{
public:
    // The object's rectangle, added when it has none. Interface components call it when created.
    static CRectTransform& Of(CObject& object);

    glm::vec2 AnchorMin() const { return m_anchorMin; }
    glm::vec2 AnchorMax() const { return m_anchorMax; }
    glm::vec2 Pivot() const { return m_pivot; }
    glm::vec2 AnchoredPosition() const;
    glm::vec2 SizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(glm::vec2 anchor) { Set(m_anchorMin, anchor); }
    void SetAnchorMax(glm::vec2 anchor) { Set(m_anchorMax, anchor); }
    void SetAnchors(glm::vec2 min, glm::vec2 max)
    {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }
    void SetPivot(glm::vec2 pivot) { Set(m_pivot, pivot); }
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 sizeDelta) { Set(m_sizeDelta, sizeDelta); }
    // Sets SizeDelta so that the rectangle comes out this size with the current anchors.
    void SetSize(glm::vec2 size);

    // The rectangle around the pivot, in this object's local units.
    const SRect& Rect() const;
    glm::vec2 Size() const { return Rect().Size(); }
    // Changes whenever Rect() does, so caches of laid-out content can tell.
    uint64_t Revision() const;

    glm::mat4 LocalToCanvas() const;
    glm::mat4 LocalToScreen() const;
    // Lower left, upper left, upper right, lower right.
    std::array<glm::vec2, 4> CanvasCorners() const;
    // The smallest canvas-space rectangle around the corners.
    SRect CanvasRect() const;
    // The point in this rectangle's local units; none when the rectangle is degenerate.
    std::optional<glm::vec2> ScreenToLocal(glm::vec2 screenPoint) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // The parent object's rectangle, if it has one.
    CRectTransform* ParentRect() const;
    // The outermost enabled canvas above or on this object.
    CCanvas* RootCanvas() const;
    const SUiSlots& Slots() const { return m_slots; }
    SUiSlots& Slots() { return m_slots; }

    // Brings Rect() up to date against the parent's rectangle; the interface walk calls it top
    // down with the parent it already holds.
    void UpdateLayout(const CRectTransform* parent) const;
    // Rect() as the last layout left it, for the walk that has just laid it out.
    const SRect& LaidOutRect() const { return m_rect; }
    // For settings this rectangle does not own (the size of the canvas that drives it).
    void MarkDirty() { m_dirty = true; }

protected:
    void OnCreate() override;

private:
    void Set(glm::vec2& field, glm::vec2 value)
    {
        if (field != value)
        {
            field = value;
            m_dirty = true;
        }
    }
    void EnsureLayout() const;
    bool IsDrivenByCanvas() const;

    glm::vec2 m_anchorMin{0.5f};
    glm::vec2 m_anchorMax{0.5f};
    glm::vec2 m_pivot{0.5f};
    mutable glm::vec2 m_anchoredPosition{0.0f};
    glm::vec2 m_sizeDelta{100.0f};
    SUiSlots m_slots;

    // The layout cache.
    mutable SRect m_rect;
    mutable uint64_t m_revision = 0;
    mutable bool m_dirty = true;
    mutable const CRectTransform* m_layoutParent = nullptr;  // compared only, never followed
    mutable uint64_t m_parentRevision = 0;
    mutable glm::vec2 m_writtenPosition{0.0f};  // the local position layout last wrote
};
}  // namespace Platform
