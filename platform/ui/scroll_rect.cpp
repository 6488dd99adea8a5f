/*
 * Moves a content rectangle under a viewport, from drag events and from a step in LateTick. Bounds
 * measures both rectangles in the viewport's units, and Offset tells how far the content must
 * shift to cover the view again. OnDrag places the content from where the drag began, while
 * LateTick measures its speed. Once the drag ends, LateTick uses that speed to glide or spring the
 * content back. Both paths write through SetContentPosition, which leaves a disabled axis alone.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/object/world.h"
#include "platform/ui/ui_math.h"

namespace Platform
{
namespace
{
// Below this the content counts as inside its bounds. [Units: canvas units]
constexpr float kBoundsTolerance = 0.001f;
// Gliding slower than this stops. [Units: canvas units per s]
constexpr float kStopSpeed = 1.0f;
// How quickly the measured drag speed follows the finger. [Units: 1/s]
constexpr float kVelocityFollowRate = 10.0f;
// Stiffness of the stretch past the edges: the larger, the sooner it resists.
constexpr float kRubberStiffness = 0.55f;

// How far content dragged overStretch past its edge is let out of a view of viewSize: never
// more than the view, and less and less the further it is pulled.
float RubberDelta(float overStretch, float viewSize)
{
    // A pull of 100 past the edge of a 200 view gives 0.275 inside the fraction, and so lets the
    // content out by about 43.
    return (1.0f - 1.0f / (std::abs(overStretch) * kRubberStiffness / viewSize + 1.0f)) * viewSize *
           (overStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target, reaching it in about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of exp(-x), which keeps the spring stable over long frames.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float step = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * step) * decay;
    float result = target + (change + step) * decay;
    // Landing on or beyond the target ends the motion there; dropping the speed keeps it from
    // swinging back.
    if ((target > current) == (result > target))  // overshot
    {
        result = target;
        velocity = 0.0f;
    }
    return result;
}
}  // namespace

CRectTransform* CScrollRect::Viewport() const
{
    return m_viewport ? m_viewport.Get() : RectTransform();
}

bool CScrollRect::Bounds(SBounds& out) const
{
    const CRectTransform* viewport = Viewport();
    const CRectTransform* content = m_content.Get();
    if (viewport == nullptr || content == nullptr)
        return false;
    out.View = viewport->Rect();
    // Goes up from the content to the canvas and back down into the viewport, so both rectangles
    // share one space.
    const glm::mat4 toView = glm::inverse(viewport->LocalToCanvas()) * content->LocalToCanvas();
    const SRect& rect = content->Rect();
    // Two opposite corners are enough because the content is not turned against the viewport.
    const glm::vec2 a = TransformPoint(toView, rect.Min);
    const glm::vec2 b = TransformPoint(toView, rect.Max);
    out.Content = {glm::min(a, b), glm::max(a, b)};
    // Content smaller than the view fills it around its pivot, so it cannot be moved.
    const glm::vec2 missing = glm::max(out.View.Size() - out.Content.Size(), glm::vec2(0.0f));
    // A content 100 high in a 300 view lacks 200; with pivot 1 all of it goes below, with 0.5 half
    // to each side.
    out.Content.Min -= missing * content->Pivot();
    out.Content.Max += missing * (1.0f - content->Pivot());
    return true;
}

glm::vec2 CScrollRect::Offset(const SBounds& bounds, glm::vec2 delta) const
{
    glm::vec2 offset(0.0f);
    if (m_movement == EScrollMovement::Unrestricted)
        return offset;
    for (int axis = 0; axis < 2; ++axis)
    {
        if (AxisMask()[axis] == 0.0f)
            continue;
        // With a view of 0 to 300 and content at 20 to 620, lowGap is -20 and the content must go
        // back by 20. As the content is never smaller than the view, at most one edge can be
        // inside it.
        const float lowGap = bounds.View.Min[axis] - (bounds.Content.Min[axis] + delta[axis]);
        const float highGap = bounds.View.Max[axis] - (bounds.Content.Max[axis] + delta[axis]);
        if (lowGap < -kBoundsTolerance)
            offset[axis] = lowGap;
        else if (highGap > kBoundsTolerance)
            offset[axis] = highGap;
    }
    return offset;
}

void CScrollRect::SetContentPosition(glm::vec2 position)
{
    CRectTransform* content = m_content.Get();
    if (content == nullptr)
        return;
    const glm::vec2 current = content->AnchoredPosition();
    // The mask is 0 or 1 per axis, so mix picks either the current or the new coordinate.
    content->SetAnchoredPosition(glm::mix(current, position, AxisMask()));
}

glm::vec2 CScrollRect::NormalizedPosition() const
{
    SBounds bounds;
    if (!Bounds(bounds))
        return glm::vec2(0.0f);
    glm::vec2 position(0.0f);
    // Content at -150 to 450 in a view of 0 to 300 has a range of 300 and reads 0.5. With no range
    // the axis stays 0.
    for (int axis = 0; axis < 2; ++axis)
        if (const float range = bounds.Content.Size()[axis] - bounds.View.Size()[axis]; range > 0.0f)
            position[axis] = (bounds.View.Min[axis] - bounds.Content.Min[axis]) / range;
    return position;
}

void CScrollRect::SetNormalizedPosition(glm::vec2 position)
{
    SBounds bounds;
    if (!Bounds(bounds))
        return;
    glm::vec2 delta(0.0f);
    // Solves the NormalizedPosition formula for the content's low edge: 0.5 in a range of 300 puts
    // it 150 below the view's. Values outside 0 to 1 are not clamped.
    for (int axis = 0; axis < 2; ++axis)
        if (const float range = bounds.Content.Size()[axis] - bounds.View.Size()[axis]; range > 0.0f)
            delta[axis] = bounds.View.Min[axis] - position[axis] * range - bounds.Content.Min[axis];
    SetContentPosition(m_content->AnchoredPosition() + delta);
}

void CScrollRect::OnInitializePotentialDrag(SPointerEventData& /*data*/)
{
    m_velocity = glm::vec2(0.0f);
}

void CScrollRect::OnBeginDrag(SPointerEventData& data)
{
    const CRectTransform* viewport = Viewport();
    if (data.Button != kPrimaryButton || m_content.Get() == nullptr || viewport == nullptr)
        return;
    const auto local = viewport->ScreenToLocal(data.Position);
    if (!local)
        return;
    // OnDrag adds the whole pointer travel to these two starting points, so the rubber resistance
    // does not compound from one event to the next.
    m_pointerStart = *local;
    m_contentStart = m_content->AnchoredPosition();
    m_dragging = true;
}

void CScrollRect::OnDrag(SPointerEventData& data)
{
    const CRectTransform* viewport = Viewport();
    SBounds bounds;
    if (!m_dragging || data.Button != kPrimaryButton || viewport == nullptr || !Bounds(bounds))
        return;
    const auto local = viewport->ScreenToLocal(data.Position);
    if (!local)
        return;
    glm::vec2 position = m_contentStart + (*local - m_pointerStart);
    // The bounds were measured at the present position, so the planned move is passed as a
    // difference from it.
    const glm::vec2 offset = Offset(bounds, (position - m_content->AnchoredPosition()) * AxisMask());
    position += offset;
    // The offset has just put the content exactly at its edge; part of the pull is now given back.
    // Clamped content skips this and stays at the edge.
    if (m_movement == EScrollMovement::Elastic || m_movement == EScrollMovement::None)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f)
                position[axis] -= RubberDelta(offset[axis], bounds.View.Size()[axis]);
    SetContentPosition(position);
}

void CScrollRect::OnEndDrag(SPointerEventData& data)
{
    // The velocity is kept, since LateTick glides on with it.
    if (data.Button == kPrimaryButton)
        m_dragging = false;
}

void CScrollRect::OnDeactivate()
{
    m_dragging = false;
    m_velocity = glm::vec2(0.0f);
}

void CScrollRect::LateTick()
{
    CRectTransform* content = m_content.Get();
    SBounds bounds;
    if (content == nullptr || !Bounds(bounds))
        return;
    const float deltaTime = static_cast<float>(World().Clock().UnscaledDeltaTime());
    const glm::vec2 offset = Offset(bounds, glm::vec2(0.0f));
    const bool elastic = m_movement == EScrollMovement::Elastic || m_movement == EScrollMovement::None;
    if (!m_dragging && (offset != glm::vec2(0.0f) || m_velocity != glm::vec2(0.0f)) && deltaTime > 0.0f)
    {
        glm::vec2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis)
        {
            if (AxisMask()[axis] == 0.0f)
                continue;
            float& speed = m_velocity[axis];
            // Only an axis past its edge springs; the other may still glide. A glide that crosses
            // an edge is caught here on the next tick.
            if (elastic && offset[axis] != 0.0f)
            {
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_elasticity, deltaTime);
                if (std::abs(speed) < kStopSpeed)
                    speed = 0.0f;
            }
            else if (m_inertia)
            {
                // The power makes the decay independent of the frame rate: at a rate of 0.135, a
                // speed of 1000 is about 367 after half a second and 135 after a whole one.
                speed *= std::pow(m_decelerationRate, deltaTime);
                if (std::abs(speed) < kStopSpeed)
                    speed = 0.0f;
                position[axis] += speed * deltaTime;
            }
            else
                speed = 0.0f;
        }
        // Corrects the new position before it is written, so clamped content never shows past its
        // edge after a glide.
        if (m_movement == EScrollMovement::Clamped)
            position += Offset(bounds, position - content->AnchoredPosition());
        SetContentPosition(position);
    }
    const glm::vec2 position = content->AnchoredPosition();
    // Without a previous position the first tick would measure a jump from zero.
    if (m_dragging && m_inertia && deltaTime > 0.0f && m_hasPrevious)
    {
        const glm::vec2 measured = (position - m_previousPosition) / deltaTime;
        // A 0.02 s frame takes over a fifth of the measured speed. Holding the pointer still
        // therefore drains the velocity before release.
        m_velocity = glm::mix(m_velocity, measured, std::min(deltaTime * kVelocityFollowRate, 1.0f));
    }
    if (m_hasPrevious && position != m_previousPosition)
        m_onValueChanged.Invoke(NormalizedPosition());
    // Stores the position read before the event, so a move made by a listener is reported on the
    // next tick.
    m_previousPosition = position;
    m_hasPrevious = true;
}
}  // namespace Platform
