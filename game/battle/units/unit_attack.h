#pragma once

namespace Pexora
{
class CUnitBase;

// A unit's attack for the battle, from the economy's statistics for its kind and team.
class CUnitAttack
{
public:
    explicit CUnitAttack(CUnitBase& unit) : unit(unit) {}

    void Reset();
    int GetAttack() const { return attack; }

private:
    CUnitBase& unit;
    int attack = 0;
};
}  // namespace Pexora
