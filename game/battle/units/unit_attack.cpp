/*
 * Caches the Attack statistic for the unit's team at each Reset.
 */
#include "game/battle/units/unit_attack.h"

#include "game/battle/units/unit_base.h"

namespace Pexora
{
void CUnitAttack::Reset()
{
    attack = unit.ComputeStatistic(EStatistic::Attack);
}
}  // namespace Pexora
