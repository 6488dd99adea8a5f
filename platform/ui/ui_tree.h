#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/raycast_result.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_render/rect.h"

namespace Platform
{
class CCanvas;
class CGraphic;
class CObject;
class CRectTransform;

// One visible graphic, as the walk found it.
struct SUiNode
{
    CGraphic* Graphic = nullptr;
    CCanvas* Canvas = nullptr;  // the canvas of its drawing pass
    glm::mat4 ToScreen{1.0f};
    SRect Rect;                           // laid out, in the graphic's local units
    SRect Bounds;                         // the rectangle's screen bounds
    SRect DrawClip = SRect::Unbounded();  // masks above, unless the graphic ignores them
    SRect HitClip = SRect::Unbounded();   // masks above, always
    float Alpha = 1.0f;
    bool Raycastable = true;  // canvas groups block raycasts and the canvas's raycaster is on
};

// The interface as it stands: walks the root canvases in drawing order, lays out every
// rectangle and layout group on the way, and keeps the visible graphics back to front.
// Graphics below an inactive object, a disabled canvas or an object without a rectangle are left
// out. Buffers are kept between walks, so a warm walk allocates nothing.
class CUiTree
{
public:
    CUiTree();

    void Rebuild(const std::vector<CCanvas*>& canvases);
    const std::vector<SUiNode>& Nodes() const { return m_nodes; }

    // Every graphic under the point that takes the pointer, top-most first.
    void Raycast(glm::vec2 screenPoint, std::vector<SRaycastResult>& out) const;

private:
    struct SWalkState
    {
        glm::mat4 ToScreen{1.0f};
        SRect Clip = SRect::Unbounded();
        float Alpha = 1.0f;
        bool BlocksRaycasts = true;
        bool RaycasterOn = true;
        CCanvas* Canvas = nullptr;
    };

    void Visit(CObject& object, const CRectTransform* parent, const SWalkState& state, bool isRoot);
    // What the objects above a nested canvas that sorts on its own hand down to it.
    SWalkState StateAbove(CCanvas& canvas);
    // The canvas raycaster and canvas group of an object the walk enters.
    static SWalkState Enter(const SUiSlots& slots, const SWalkState& state);
    static bool IsSortedApart(const CObject& object);
    static bool PassesFilters(const CObject& object, glm::vec2 screenPoint);

    std::vector<CCanvas*> m_roots;
    std::vector<CObject*> m_chain;  // scratch for StateAbove
    std::vector<SUiNode> m_nodes;
};
}  // namespace Platform
