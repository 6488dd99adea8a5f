#pragma once

#include <vector>

#include "engine/foundation/time/season.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace VelmoEngine
{
class CSeasonActivator;

// Decides which season is active today and switches the seasonal objects of the scenes; checks
// again whenever the application regains focus.
class CSeasonManager : public Platform::CComponent
{
public:
    static ESeason ActiveSeason() { return s_activeSeason; }

    void Init(std::vector<CSeason> allSeasons);
    // The first active season in array order, or None.
    ESeason GetActiveSeason() const;
    // Collects every activator in the loaded scenes (inactive ones too) and refreshes them.
    void FindAndRefreshAllSeasonalObjectsInScene();
    void RefreshAllSeasonalObjects();
    // False, with the reasons logged, when a season starts or ends on 29 February (not every
    // year has one) or on a day that does not exist.
    bool AreSeasonsValid() const;

protected:
    void OnAppFocus(bool hasFocus) override;

private:
    static inline ESeason s_activeSeason = ESeason::None;

    std::vector<CSeason> m_allSeasons;
    std::vector<Platform::CHandle<CSeasonActivator>> m_allSeasonActivators;
};
}  // namespace VelmoEngine
