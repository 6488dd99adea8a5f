#pragma once

#include <functional>

#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/currency.h"

namespace Pexora
{
class IArenaRewardWheel;

// The menus the battle opens and the scripted player reads.
class IArenaMenus
{
public:
    virtual ~IArenaMenus() = default;

    virtual void OpenArena() = 0;
    virtual bool IsArenaOpen() const = 0;
    // The reward wheel after a battle; onRewardClaim runs once the reward is taken.
    virtual void OpenArenaWheel(const SCurrency& battleReward, EBattleResult result,
                                std::function<void()> onRewardClaim) = 0;
    // None when the game has no wheel menu.
    virtual IArenaRewardWheel* ArenaWheel() = 0;
    // The popup for a kind unlocked by a merge; it stands over the arena until closed.
    virtual void OpenUnlockedUnit(EUnit unit) = 0;
    virtual bool IsUnlockedUnitOpen() const = 0;
    // Closes it without its reward, as its Close button does.
    virtual void CloseUnlockedUnit() = 0;
};
}  // namespace Pexora
