#pragma once

#include "game/model/config/config_field_enums.h"

namespace Pexora
{
// What one battle of the scripted player came to.
struct SAutoplayBattle
{
    int Level = 0;  // the level fought at
    EBattleResult Result = EBattleResult::None;
    float Completeness = 0.0f;
    int Reward = 0;      // coins the wheel paid
    int CoinsAfter = 0;  // coins once the reward was paid
};
}  // namespace Pexora
