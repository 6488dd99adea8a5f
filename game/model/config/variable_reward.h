#pragma once

#include "game/model/config/config_ids.h"

namespace Pexora
{
// A reward of one kind: coins (a multiple of the level reward), crystals or a unit.
struct SVariableReward
{
    bool UseCoins = false;
    int CoinsMultiplier = 0;
    bool UseCrystals = false;
    int CrystalsValue = 0;
    bool UseUnit = false;
    EUnit Unit = EUnit::None;

    int KindCount() const { return int{UseCoins} + int{UseCrystals} + int{UseUnit}; }
};
}  // namespace Pexora
