#include "engine/foundation/time/season_manager.h"

#include "engine/foundation/time/season_activator.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
void CSeasonManager::Init(std::vector<CSeason> allSeasons)
{
    m_allSeasons = std::move(allSeasons);
    s_activeSeason = GetActiveSeason();
}

ESeason CSeasonManager::GetActiveSeason() const
{
    for (const CSeason& season : m_allSeasons)
        if (season.IsActive())
            return season.Id;
    return ESeason::None;
}

void CSeasonManager::FindAndRefreshAllSeasonalObjectsInScene()
{
    std::vector<CSeasonActivator*> found;
    World().FindObjectsOfType<CSeasonActivator>(found, true);
    m_allSeasonActivators.assign(found.begin(), found.end());
    RefreshAllSeasonalObjects();
}

void CSeasonManager::RefreshAllSeasonalObjects()
{
    for (const auto& activator : m_allSeasonActivators)
        if (activator)
            activator->TrySetActive();
}

bool CSeasonManager::AreSeasonsValid() const
{
    bool valid = true;
    for (const CSeason& season : m_allSeasons)
    {
        if (season.HasValidDates())
            continue;
        if (season.From.IsLeapDay() || season.To.IsLeapDay())
            Platform::CLog::Error(Platform::Format(
                "Sezona {0} ma nastaveny zaciatok, alebo koniec na 29.2. Tento den neni kazdy rok!",
                ToString(season.Id)));
        Platform::CLog::Error(
            Platform::Format("Sezona {0} ma v CConfigGame nastaveny nevalidny datum!", ToString(season.Id)));
        valid = false;
    }
    return valid;
}

void CSeasonManager::OnAppFocus(bool hasFocus)
{
    if (!hasFocus)
        return;
    const ESeason previous = s_activeSeason;
    s_activeSeason = GetActiveSeason();
    if (s_activeSeason != previous)
        RefreshAllSeasonalObjects();
}
}  // namespace VelmoEngine
