/*
 * Passes spread, colour and alpha on to the parts. Init has to run while the parts are at rest,
 * since they record their positions then, and it ends by hiding the crosshair. The part pointers
 * must not be null.
 */
#include "engine/presentation/effects/crosshair_base.h"

#include "engine/foundation/core/extension.h"

namespace VelmoEngine
{
void CCrosshairBase::SetActiveState(bool pState)
{
    CExtension::SetActiveObject(&Object(), pState);
}

void CCrosshairBase::Init()
{
    for (CCrosshairPart* part : parts)
        part->Init();
    SetActiveState(false);
}

void CCrosshairBase::UpdateValues(float pReliativePosition, const glm::vec4& pColor, float pAlpha)
{
    for (CCrosshairPart* part : parts)
    {
        part->UpdatePosition(min, pReliativePosition, visualSpreadModificator);
        part->UpdateColor(pColor);
        part->UpdateSpecialGraphicsAlpha(pAlpha);
    }
}
}  // namespace VelmoEngine
