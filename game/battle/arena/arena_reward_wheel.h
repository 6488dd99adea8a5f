#pragma once

#include "game/model/config/config_field_enums.h"
#include "game/model/config/currency.h"

namespace Pexora
{
// The reward wheel after a battle as the scripted player sees it.
class IArenaRewardWheel
{
public:
    virtual ~IArenaRewardWheel() = default;

    virtual bool IsOpen() const = 0;
    virtual const SCurrency& BattleReward() const = 0;
    virtual EBattleResult BattleResult() const = 0;
    // Close: the base reward paid, then the game goes on.
    virtual void DiscardReward() = 0;
};
}  // namespace Pexora
