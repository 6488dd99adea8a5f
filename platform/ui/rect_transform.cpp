/*
 * Lays out rectangles on demand. Reads such as Rect, Size and Revision go through EnsureLayout,
 * which brings the ancestors up to date first and then lets UpdateLayout compare its cached inputs
 * with the present ones. A changed rectangle takes a new revision, and that number is how its
 * children learn that they must be laid out again. The transform's local position is both output
 * and input: layout writes it, and a value other than the last one written is taken as a move. The
 * canvas and screen conversions build on that finished layout.
 */
#include "platform/ui/rect_transform.h"

#include "platform/object/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_math.h"

namespace Platform
{
namespace
{
// One counter for every rectangle, so a revision never repeats even across re-made objects.
uint64_t g_revisions = 0;
}  // namespace

CRectTransform& CRectTransform::Of(CObject& object)
{
    if (auto* rect = object.GetComponent<CRectTransform>())
        return *rect;
    return *object.AddComponent<CRectTransform>();
}

void CRectTransform::OnCreate()
{
    // Recording the starting position keeps the first layout from mistaking it for a move and
    // overwriting the anchored position with it.
    m_writtenPosition = glm::vec2(Transform().LocalPosition());
}

glm::vec2 CRectTransform::AnchoredPosition() const
{
    EnsureLayout();
    return m_anchoredPosition;
}

void CRectTransform::SetAnchoredPosition(glm::vec2 position)
{
    EnsureLayout();  // adopts a move of the transform first, so this setting wins
    Set(m_anchoredPosition, position);
}

void CRectTransform::SetSize(glm::vec2 size)
{
    const CRectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent != nullptr ? parent->Size() : glm::vec2(0.0f);
    // Inverts the size formula of UpdateLayout. With a parent 200 wide, anchors 0 to 1 and a
    // wanted width of 150, SizeDelta becomes -50. Without a parent rectangle the span is zero and
    // SizeDelta is the size itself.
    SetSizeDelta(size - parentSize * (m_anchorMax - m_anchorMin));
}

const SRect& CRectTransform::Rect() const
{
    EnsureLayout();
    return m_rect;
}

uint64_t CRectTransform::Revision() const
{
    EnsureLayout();
    return m_revision;
}

CRectTransform* CRectTransform::ParentRect() const
{
    const CObject* parent = Object().Parent();
    return parent != nullptr ? parent->GetComponent<CRectTransform>() : nullptr;
}

CCanvas* CRectTransform::RootCanvas() const
{
    CCanvas* root = nullptr;
    // The walk goes on after a match, so the last canvas found is the outermost. It ends at the
    // first ancestor without a rectangle.
    for (const CRectTransform* rect = this; rect != nullptr; rect = rect->ParentRect())
        if (CCanvas* canvas = rect->m_slots.Canvas; canvas != nullptr && canvas->IsActiveAndEnabled())
            root = canvas;
    return root;
}

bool CRectTransform::IsDrivenByCanvas() const
{
    return m_slots.Canvas != nullptr && m_slots.Canvas->IsActiveAndEnabled() && m_slots.Canvas->IsRoot();
}

void CRectTransform::EnsureLayout() const
{
    const CRectTransform* parent = ParentRect();
    // Must come first: UpdateLayout reads the parent's m_rect and m_revision directly, without
    // refreshing them.
    if (parent != nullptr)
        parent->EnsureLayout();
    UpdateLayout(parent);
}

void CRectTransform::UpdateLayout(const CRectTransform* parent) const
{
    CTransform& transform = Object().Transform();
    const glm::vec2 localPosition(transform.LocalPosition());
    const bool moved = localPosition != m_writtenPosition;
    const uint64_t parentRevision = parent != nullptr ? parent->m_revision : 0;
    const bool driven = IsDrivenByCanvas();
    // A driven rectangle never leaves here, so it takes the canvas size anew on each call.
    if (!m_dirty && !moved && !driven && parent == m_layoutParent && parentRevision == m_parentRevision)
        return;

    SRect rect;
    if (driven)
    {
        const glm::vec2 size = m_slots.Canvas->Size();
        rect = {-size * 0.5f, size * 0.5f};
    }
    else
    {
        const SRect parentRect = parent != nullptr ? parent->m_rect : SRect{};
        // For a parent spanning -100 to 100 and anchors 0.25 and 0.75, the points are -50 and 50.
        // SizeDelta 20 gives size 120, and pivot 0.5 with anchored position 10 puts the pivot at
        // 10 and the rectangle at -60 to 60 around it.
        const glm::vec2 anchorMinPoint = parentRect.Min + m_anchorMin * parentRect.Size();
        const glm::vec2 anchorMaxPoint = parentRect.Min + m_anchorMax * parentRect.Size();
        const glm::vec2 size = anchorMaxPoint - anchorMinPoint + m_sizeDelta;
        const glm::vec2 reference = anchorMinPoint + (anchorMaxPoint - anchorMinPoint) * m_pivot;
        // Someone moved the transform: its new place is the truth, against the current parent.
        if (moved)
            m_anchoredPosition = localPosition - reference;
        const glm::vec2 pivotPoint = reference + m_anchoredPosition;
        rect = {-m_pivot * size, (1.0f - m_pivot) * size};
        if (pivotPoint != localPosition)
            transform.SetLocalPosition({pivotPoint, transform.LocalPosition().z});
        m_writtenPosition = pivotPoint;
    }
    // A change of position alone leaves the rectangle around the pivot as it was, so children are
    // not laid out again. Revision 0 means never laid out, hence the first pass always takes a
    // number.
    if (rect != m_rect || m_revision == 0)
    {
        m_rect = rect;
        m_revision = ++g_revisions;
    }
    m_dirty = false;
    m_layoutParent = parent;
    m_parentRevision = parentRevision;
}

glm::mat4 CRectTransform::LocalToCanvas() const
{
    // Layout may write the local position, so it has to run before LocalMatrix is read.
    EnsureLayout();
    if (IsDrivenByCanvas())
        return glm::mat4(1.0f);
    const CRectTransform* parent = ParentRect();
    const glm::mat4 local = Object().Transform().LocalMatrix();
    return parent != nullptr ? parent->LocalToCanvas() * local : local;
}

glm::mat4 CRectTransform::LocalToScreen() const
{
    const CCanvas* canvas = RootCanvas();
    return canvas != nullptr ? canvas->CanvasToScreen() * LocalToCanvas() : LocalToCanvas();
}

std::array<glm::vec2, 4> CRectTransform::CanvasCorners() const
{
    const glm::mat4 toCanvas = LocalToCanvas();
    // LocalToCanvas has just refreshed the layout, so the cached rectangle is current.
    const SRect& rect = m_rect;
    return {TransformPoint(toCanvas, rect.Min), TransformPoint(toCanvas, {rect.Min.x, rect.Max.y}),
            TransformPoint(toCanvas, rect.Max), TransformPoint(toCanvas, {rect.Max.x, rect.Min.y})};
}

SRect CRectTransform::CanvasRect() const
{
    const auto corners = CanvasCorners();
    // Starts from a real corner, since a default rectangle would pull the origin into the bounds.
    SRect bounds{corners[0], corners[0]};
    for (const glm::vec2& corner : corners)
        bounds = {glm::min(bounds.Min, corner), glm::max(bounds.Max, corner)};
    return bounds;
}

std::optional<glm::vec2> CRectTransform::ScreenToLocal(glm::vec2 screenPoint) const
{
    return InverseTransformPoint(LocalToScreen(), screenPoint);
}

bool CRectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const
{
    const auto local = ScreenToLocal(screenPoint);
    return local && Rect().Contains(*local);
}
}  // namespace Platform
