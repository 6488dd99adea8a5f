/*
 * Takes the attack value afresh from the unit's computed statistic.
 */
#include "game/battle/unit_attack.h"

#include "game/battle/unit_base.h"

namespace Pexora
{
void CUnitAttack::Reset()
{
    attack = unit.ComputeStatistic(EStatistic::Attack);
}
}  // namespace Pexora
