/*
 * Passes Object() to CExtension::SetActiveObject with true only when season equals the season
 * CSeasonManager reports at that call.
 */
#include "engine/foundation/season_activator.h"

#include "engine/foundation/extension.h"
#include "engine/foundation/season_manager.h"

namespace VelmoEngine
{
ESeason CSeasonActivator::ActiveSeason()
{
    return CSeasonManager::ActiveSeason();
}

void CSeasonActivator::TrySetActive()
{
    CExtension::SetActiveObject(&Object(), season == ActiveSeason());
}
}  // namespace VelmoEngine
