/*
 * Builds the marker pool from the designer's template and passes requests on to it; without a
 * template the pool stays null, GetMarker gives null and ReturnMarker does nothing.
 */
#include "game/interface/ui_marker_manager.h"

#include "platform/core/log.h"

namespace Pexora
{
void CUiMarkerManager::Init()
{
    if (!markerTemplate.Make)
    {
        Platform::CLog::Warning("CUiMarkerManager: no marker template, so no markers are shown");
        return;
    }
    pool = std::make_unique<VelmoEngine::CSimplePool<CUiMarker>>(markerTemplate, initialPoolSize, &Object());
}

CUiMarker* CUiMarkerManager::GetMarker()
{
    return pool != nullptr ? pool->Get().item : nullptr;
}

void CUiMarkerManager::ReturnMarker(CUiMarker* marker)
{
    if (pool != nullptr && marker != nullptr)
        pool->Return(marker);
}
}  // namespace Pexora
