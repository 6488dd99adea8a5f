/*
 * Turns hits into queued commands and an event: damage lowers the health first, so the death check
 * and the OnUnitDamaged listeners see the new value.
 */
#include "game/battle/units/unit_health.h"

#include <algorithm>

#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"

namespace Pexora
{
void CUnitHealth::Reset()
{
    health = maxHealth = unit.ComputeStatistic(EStatistic::Health);
}

void CUnitHealth::DealDamage(int damage)
{
    health = std::max(0, health - damage);
    unit.CommandHandler().Add(commandTakeDamage);
    if (health == 0)
        unit.CommandHandler().Add(commandDeath);
    unit.Manager().OnUnitDamaged.Invoke(&unit, damage);
}

float CUnitHealth::GetHealthPercentage() const
{
    // Both values are 0 before Reset, so the guard gives 0 instead of dividing by zero.
    return maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0.0f;
}
}  // namespace Pexora
