/*
 * Pays the battle reward at most once per InitData, then hands control back through the claim
 * callback.
 */
#include "game/interface/menu_arena_wheel.h"

#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
void CMenuArenaWheel::DiscardReward()
{
    if (!open)
        return;
    open = false;
    if (playerDataManager != nullptr)
        playerDataManager->Currency().AddCurrency(battleReward);
    // Emptied before the call, so a callback that sets up the wheel again keeps its new one.
    if (const std::function<void()> then = std::exchange(onClaim, nullptr))
        then();
}
}  // namespace Pexora
