#pragma once

#include "game/model/config/config_ids.h"

namespace Pexora
{
class CPlayerDataManager;
class CPlayerDataOther;
class CResources;

// The seven-day calendar's rules: on each calendar day the day after the last claimed one can be
// claimed; missed days do not reset it, and after the seventh it is done.
class CDailyRewardCalendar
{
public:
    static constexpr int UnlockLevel = 15;
    static constexpr int LastDay = 7;

    static EDailyReward DayToClaim(const CPlayerDataOther& other);
    // Today has no claim yet and a day is left.
    static bool CanClaimToday(const CPlayerDataOther& other);
    // Whether the world map should offer the calendar now: from UnlockLevel, once a calendar day, while
    // days are left, and for a unit day only with room for the unit.
    static bool IsOffered(const CPlayerDataManager& data, const CResources& resources);
};
}  // namespace Pexora
