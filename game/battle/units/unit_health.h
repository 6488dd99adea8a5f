#pragma once

#include "game/battle/units/unit_commands.h"
#include "game/battle/units/unit_damage.h"

namespace Pexora
{
class CUnitBase;

// A unit's health for the battle, from the economy's statistics for its kind and team.
class CUnitHealth
{
public:
    explicit CUnitHealth(CUnitBase& unit) : unit(unit), commandTakeDamage(unit), commandDeath(unit) {}

    // Full health again.
    void Reset();
    // Takes the damage (health never below 0), flashes through the take-damage command and dies
    // through the death command at 0; OnUnitDamaged carries the damage as dealt.
    void DealDamage(int damage);

    int GetHealth() const { return health; }
    int GetMaxHealth() const { return maxHealth; }
    float GetHealthPercentage() const;

private:
    CUnitBase& unit;
    CUnitCommandTakeDamage commandTakeDamage;
    CUnitCommandDeath commandDeath;
    int health = 0;
    int maxHealth = 0;
};
}  // namespace Pexora
