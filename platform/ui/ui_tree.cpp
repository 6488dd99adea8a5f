/*
 * Flattens the canvas hierarchy into a list of visible graphics, back to front, and answers
 * pointer queries from that list. Rebuild sorts the canvases that draw apart and walks each one
 * depth first, passing a state of matrix, clip, alpha and raycast flags by value from parent to
 * child, so siblings cannot affect each other. A nested canvas with its own sorting is left out of
 * its parent's walk and gets its inherited state from StateAbove instead. Raycast reads the list
 * backwards and sees the interface as of the last Rebuild; nodes hold bare pointers, so rebuild
 * after graphics are destroyed.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>

#include "platform/object/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/raycast_filter.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/ui_math.h"

namespace Platform
{
namespace
{
constexpr size_t kReservedNodes = 512;
constexpr size_t kReservedChain = 32;  // depth of a nested canvas below its root

bool IsLive(const CComponent* component)
{
    return component != nullptr && component->IsActiveAndEnabled() && !component->IsDestroyed();
}

// Takes the smallest upright box around the four transformed corners. For a turned rectangle it is
// larger than the shape: a 10 by 10 square turned by 45 degrees gives a box about 14.1 wide.
SRect ScreenBounds(const glm::mat4& toScreen, const SRect& rect)
{
    const glm::vec2 corners[] = {
        TransformPoint(toScreen, rect.Min), TransformPoint(toScreen, {rect.Min.x, rect.Max.y}),
        TransformPoint(toScreen, rect.Max), TransformPoint(toScreen, {rect.Max.x, rect.Min.y})};
    SRect bounds{corners[0], corners[0]};
    for (const glm::vec2& corner : corners)
        bounds = {glm::min(bounds.Min, corner), glm::max(bounds.Max, corner)};
    return bounds;
}
}  // namespace

CUiTree::CUiTree()
{
    m_nodes.reserve(kReservedNodes);
    m_chain.reserve(kReservedChain);
}

void CUiTree::Rebuild(const std::vector<CCanvas*>& canvases)
{
    m_roots.clear();
    for (CCanvas* canvas : canvases)
        if (IsLive(canvas) && canvas->DrawsApart() && canvas->RectTransform() != nullptr)
            m_roots.push_back(canvas);
    // Lower sort orders come first and so lie further back. Equal orders fall back to the enable
    // sequence, which is needed because std::sort does not keep the order of equal elements.
    std::sort(m_roots.begin(), m_roots.end(),
              [](const CCanvas* a, const CCanvas* b)
              {
                  return a->SortOrder() != b->SortOrder() ? a->SortOrder() < b->SortOrder()
                                                          : a->EnableSequence() < b->EnableSequence();
              });
    m_nodes.clear();
    for (CCanvas* canvas : m_roots)
    {
        if (!canvas->IsRoot())
        {
            // Passed as not a root, so Visit applies the canvas's own local matrix on top of the
            // state inherited from above.
            Visit(canvas->Object(), canvas->RectTransform()->ParentRect(), StateAbove(*canvas), false);
            continue;
        }
        SWalkState state;
        state.ToScreen = canvas->CanvasToScreen();
        state.Canvas = canvas;
        Visit(canvas->Object(), nullptr, state, true);
    }
}

// Rebuilds what Visit would have handed down to this canvas, without adding nodes. It collects the
// ancestors up to the root canvas, then replays them from the top down.
CUiTree::SWalkState CUiTree::StateAbove(CCanvas& canvas)
{
    m_chain.clear();
    const CCanvas* root = canvas.RectTransform()->RootCanvas();
    for (CObject* above = canvas.Object().Parent(); above != nullptr; above = above->Parent())
    {
        m_chain.push_back(above);
        if (root != nullptr && above == &root->Object())
            break;
    }
    SWalkState state;
    state.ToScreen = root != nullptr ? root->CanvasToScreen() : glm::mat4(1.0f);
    const CRectTransform* parent = nullptr;
    // The chain is stored nearest parent first, so it is read backwards: each layout needs its
    // parent's to be done already. For a canvas under a panel under the root, the chain is panel,
    // root and the loop handles root, then panel.
    for (size_t i = m_chain.size(); i-- > 0;)
    {
        const CRectTransform* rect = m_chain[i]->GetComponent<CRectTransform>();
        if (rect == nullptr)
            continue;
        rect->UpdateLayout(parent);
        // The topmost entry is skipped because the starting matrix already covers the root canvas.
        if (i + 1 != m_chain.size())
            state.ToScreen = state.ToScreen * m_chain[i]->Transform().LocalMatrix();
        state = Enter(rect->Slots(), state);
        if (IsLive(rect->Slots().Mask) || IsLive(rect->Slots().RectMask))
            state.Clip = state.Clip.Intersection(ScreenBounds(state.ToScreen, rect->LaidOutRect()));
        parent = rect;
    }
    // Graphics below belong to the nested canvas, so raycast results report its sort order and not
    // the root's.
    state.Canvas = &canvas;
    return state;
}

// Alpha multiplies down the tree, so two nested groups of 0.5 give 0.25. Once a group stops
// blocking raycasts, no group below can turn that back on. The raycaster flag is different: each
// canvas decides it afresh, and a canvas without a raycaster counts as on.
CUiTree::SWalkState CUiTree::Enter(const SUiSlots& slots, const SWalkState& state)
{
    SWalkState next = state;
    if (slots.Canvas != nullptr)
        next.RaycasterOn = slots.Raycaster == nullptr || IsLive(slots.Raycaster);
    if (IsLive(slots.Group))
    {
        next.Alpha *= slots.Group->Alpha();
        next.BlocksRaycasts = next.BlocksRaycasts && slots.Group->BlocksRaycasts();
    }
    return next;
}

// Visit skips these children because Rebuild walks them as entries of their own. The two tests
// have to agree, or a canvas would be drawn twice or not at all.
bool CUiTree::IsSortedApart(const CObject& object)
{
    const CRectTransform* rect = object.GetComponent<CRectTransform>();
    const CCanvas* canvas = rect != nullptr ? rect->Slots().Canvas : nullptr;
    return IsLive(canvas) && canvas->OverrideSorting();
}

void CUiTree::Visit(CObject& object, const CRectTransform* parent, const SWalkState& state, bool isRoot)
{
    if (!object.ActiveSelf() || object.IsDestroyed())
        return;
    const CRectTransform* rect = object.GetComponent<CRectTransform>();
    if (rect == nullptr)
        return;
    const SUiSlots& slots = rect->Slots();
    // A disabled canvas hides what it holds.
    if (slots.Canvas != nullptr && !IsLive(slots.Canvas))
        return;
    // Fitting comes before the layout update, so a size it changes is taken up in this same walk.
    if (IsLive(slots.Fitter))
        slots.Fitter->Fit();
    rect->UpdateLayout(parent);
    SWalkState next = Enter(slots, state);
    if (!isRoot)
        next.ToScreen = state.ToScreen * object.Transform().LocalMatrix();
    const SRect& laidOut = rect->LaidOutRect();
    if (IsLive(slots.Graphic))
    {
        // The reference is filled in completely before the children are visited, since their nodes
        // may reallocate the vector.
        SUiNode& node = m_nodes.emplace_back();
        node.Graphic = slots.Graphic;
        node.Canvas = next.Canvas;
        node.ToScreen = next.ToScreen;
        node.Rect = laidOut;
        node.Bounds = ScreenBounds(next.ToScreen, laidOut);
        node.HitClip = next.Clip;
        // A graphic that ignores masks is drawn outside them but can still be hit only inside,
        // because HitClip keeps the masks.
        node.DrawClip = slots.Graphic->Maskable() ? next.Clip : SRect::Unbounded();
        node.Alpha = next.Alpha;
        node.Raycastable = next.BlocksRaycasts && next.RaycasterOn;
    }
    // Runs after this rectangle is laid out and before the children are visited, so they are laid
    // out with what the group sets.
    if (IsLive(slots.Layout))
        slots.Layout->Rebuild();
    // Narrowed only after the object's own node was stored, so a mask clips its children and not
    // its own graphic. The clip is the mask's upright screen box, even when the mask is turned.
    if (IsLive(slots.Mask) || IsLive(slots.RectMask))
        next.Clip = next.Clip.Intersection(ScreenBounds(next.ToScreen, laidOut));
    // By index: nothing in the walk changes the hierarchy, but stay safe against it.
    // Nested canvases that sort on their own are drawn in their own pass.
    for (size_t i = 0; i < object.Children().size(); ++i)
        if (!IsSortedApart(*object.Children()[i]))
            Visit(*object.Children()[i], rect, next, false);
}

void CUiTree::Raycast(glm::vec2 screenPoint, std::vector<SRaycastResult>& out) const
{
    out.clear();
    // Nodes are stored back to front, so going backwards yields the top-most hit first.
    for (size_t i = m_nodes.size(); i-- > 0;)
    {
        const SUiNode& node = m_nodes[i];
        // The cheap tests come first; the matrix inverse and the walk up the parents run only for
        // points inside the screen box.
        if (!node.Raycastable || !node.Graphic->RaycastTarget() || !node.HitClip.Contains(screenPoint) ||
            !node.Bounds.Contains(screenPoint))
            continue;
        // The box can be larger than a turned rectangle, so the exact test is made in the
        // graphic's local units.
        const auto local = InverseTransformPoint(node.ToScreen, screenPoint);
        if (!local || !node.Rect.Contains(*local) || !PassesFilters(node.Graphic->Object(), screenPoint))
            continue;
        SRaycastResult& result = out.emplace_back();
        result.Object = &node.Graphic->Object();
        result.Graphic = node.Graphic;
        result.Canvas = node.Canvas;
        result.SortOrder = node.Canvas != nullptr ? node.Canvas->SortOrder() : 0;
        // The position in drawing order over all canvases, so a higher depth lies further in
        // front.
        result.Depth = i;
        result.ScreenPosition = screenPoint;
    }
}

// Checks filters on the object and all its ancestors; a single live one that refuses the point is
// enough to reject the hit.
bool CUiTree::PassesFilters(const CObject& object, glm::vec2 screenPoint)
{
    for (const CObject* above = &object; above != nullptr; above = above->Parent())
        for (const auto& component : above->Components())
            if (const auto* filter = dynamic_cast<const IRaycastFilter*>(component.get());
                filter != nullptr && IsLive(component.get()) && !filter->IsRaycastLocationValid(screenPoint))
                return false;
    return true;
}
}  // namespace Platform
