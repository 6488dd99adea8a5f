#pragma once

#include <functional>
#include <utility>

#include "game/battle/arena/arena_reward_wheel.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/currency.h"

namespace Pexora
{
class CPlayerDataManager;

// The reward wheel after a battle. Until the wheel is drawn it only waits for Close, which pays the
// base reward and continues the game.
class CMenuArenaWheel : public IArenaRewardWheel
{
public:
    void Init(CPlayerDataManager* playerData) { playerDataManager = playerData; }
    void InitData(const SCurrency& reward, EBattleResult result, std::function<void()> onRewardClaim)
    {
        battleReward = reward;
        battleResult = result;
        onClaim = std::move(onRewardClaim);
        open = true;
    }
    // Close: the base reward into the currency section, then the caller's callback.
    void DiscardReward() override;

    bool IsOpen() const override { return open; }
    const SCurrency& BattleReward() const override { return battleReward; }
    EBattleResult BattleResult() const override { return battleResult; }

private:
    CPlayerDataManager* playerDataManager = nullptr;
    SCurrency battleReward;
    EBattleResult battleResult = EBattleResult::None;
    std::function<void()> onClaim;
    bool open = false;
};
}  // namespace Pexora
