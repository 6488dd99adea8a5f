/*
 * Keeps a canvas fitted to the screen. Changes to the screen size, reference resolution or match
 * value all end in UpdateScale, and the conversions between canvas and screen points read the
 * resulting factor. While active, the canvas is registered with the current interface system, if
 * there is one.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/ui/ui_system.h"

namespace Platform
{
namespace
{
uint64_t g_enableSequence = 0;
}

CCanvas::~CCanvas()
{
    Release(&SUiSlots::Canvas, this);
}

void CCanvas::OnCreate()
{
    CUiComponent::OnCreate();
    Claim(&SUiSlots::Canvas, this);
    if (CUiSystem* system = CUiSystem::Current())
        SetScreenSize(system->Screen().Size());
}

void CCanvas::OnActivate()
{
    // Counting up before storing leaves 0 for a canvas that was never activated.
    m_enableSequence = ++g_enableSequence;
    if (CUiSystem* system = CUiSystem::Current())
        system->AddCanvas(*this);
    if (CRectTransform* rect = RectTransform())
        rect->MarkDirty();
}

void CCanvas::OnDeactivate()
{
    if (CUiSystem* system = CUiSystem::Current())
        system->RemoveCanvas(*this);
    if (CRectTransform* rect = RectTransform())
        rect->MarkDirty();
}

void CCanvas::SetReferenceResolution(glm::vec2 resolution)
{
    m_referenceResolution = glm::max(resolution, glm::vec2(1.0f));
    UpdateScale();
}

void CCanvas::SetMatchWidthOrHeight(float match)
{
    m_match = std::clamp(match, 0.0f, 1.0f);
    UpdateScale();
}

void CCanvas::SetScreenSize(glm::vec2 size)
{
    // At least one point a side keeps both logarithms in UpdateScale finite.
    size = glm::max(size, glm::vec2(1.0f));
    if (size == m_screenSize)
        return;
    m_screenSize = size;
    UpdateScale();
    // Needed even when the scale holds: at match 0 a new height alters Size() but not the factor.
    if (CRectTransform* rect = RectTransform())
        rect->MarkDirty();
}

void CCanvas::UpdateScale()
{
    const glm::vec2 ratio = m_screenSize / m_referenceResolution;
    // A 2160 by 1920 screen against 1080 by 1920 gives ratios 2 and 1; match 0.5 averages their
    // logarithms 1 and 0, so the scale is about 1.41.
    const float scale = std::exp2(glm::mix(std::log2(ratio.x), std::log2(ratio.y), m_match));
    if (scale == m_scaleFactor)
        return;
    m_scaleFactor = scale;
    if (CRectTransform* rect = RectTransform())
        rect->MarkDirty();
}

glm::mat4 CCanvas::CanvasToScreen() const
{
    const glm::mat4 centred = glm::translate(glm::mat4(1.0f), glm::vec3(m_screenSize * 0.5f, 0.0f));
    return glm::scale(centred, glm::vec3(m_scaleFactor, m_scaleFactor, 1.0f));
}

glm::vec2 CCanvas::ScreenToCanvas(glm::vec2 screenPoint) const
{
    return (screenPoint - m_screenSize * 0.5f) / m_scaleFactor;
}

glm::vec2 CCanvas::CanvasToScreen(glm::vec2 canvasPoint) const
{
    return canvasPoint * m_scaleFactor + m_screenSize * 0.5f;
}

bool CCanvas::IsRoot() const
{
    const CRectTransform* rect = RectTransform();
    for (const CRectTransform* above = rect != nullptr ? rect->ParentRect() : nullptr; above != nullptr;
         above = above->ParentRect())
        if (const CCanvas* canvas = above->Slots().Canvas; canvas != nullptr && canvas->IsActiveAndEnabled())
            return false;
    return true;
}
}  // namespace Platform
