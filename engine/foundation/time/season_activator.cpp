#include "engine/foundation/time/season_activator.h"

#include "engine/foundation/core/extension.h"
#include "engine/foundation/time/season_manager.h"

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
