/*
 * Decides within a small tolerance whether a colour is worth writing, and ties a wrapper to the
 * object and rectangle of its component.
 */
#include "engine/presentation/widgets/ui_graphic_base.h"

#include <cmath>

namespace VelmoEngine
{
bool CUiGraphicBase::IsRGBEqual(const glm::vec4& a, const glm::vec4& b)
{
    return IsFloatEqual(a.r, b.r) && IsFloatEqual(a.g, b.g) && IsFloatEqual(a.b, b.b);
}

bool CUiGraphicBase::IsFloatEqual(float a, float b)
{
    return std::fabs(a - b) < kEpsilon;
}

std::optional<glm::vec4> CUiGraphicBase::ColorToWrite(const glm::vec4& cached, const glm::vec4& color,
                                                      bool pSetAlpha)
{
    // For a cached (1, 1, 1, 0.5) and a new (1, 1, 1, 0), nothing is written without alpha, while
    // with alpha the new colour is returned.
    if (IsRGBEqual(color, cached) && (!pSetAlpha || IsFloatEqual(color.a, cached.a)))
        return std::nullopt;
    return pSetAlpha ? color : glm::vec4(color.r, color.g, color.b, cached.a);
}

void CUiGraphicBase::BaseInit(const Platform::CComponent& component)
{
    gObject = &component.Object();
    rectTransform = component.GetComponent<Platform::CRectTransform>();
}
}  // namespace VelmoEngine
