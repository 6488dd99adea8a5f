#pragma once

namespace Pexora
{
class CPlayerDataUpgrades;
class CResources;

// What the unit badges read: the unit, statistic and type records, and the player's upgrades that
// scale the statistics shown (none shows the base values).
struct SUnitBadgeData
{
    const CResources* Resources = nullptr;
    const CPlayerDataUpgrades* Upgrades = nullptr;
};
}  // namespace Pexora
