/*
 * Fills a day's unit card or currency amount and shows only the group that matches. Init passes
 * the menu's resources to the widgets; Repaint asks the menu for the unit or the amount, so the
 * highlight and the tiles get their values from the same place.
 */
#include "game/menus/daily_rewards/menu_daily_rewards_value.h"

#include "engine/foundation/core/extension.h"
#include "game/interface/menu_manager.h"
#include "game/interface/widgets/ui_coins.h"
#include "game/interface/widgets/ui_unit.h"
#include "game/menus/daily_rewards/menu_daily_rewards.h"
#include "game/model/config/config_reward.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
void SMenuDailyRewardsValue::Init(const CMenuDailyRewards& menu) const
{
    const SMenuManagerContext* context = menu.Context();
    if (context == nullptr)
        return;
    if (currency != nullptr)
        currency->Init(context->Resources);
    if (unit != nullptr)
        unit->Init({context->Resources,
                    context->PlayerData != nullptr ? &context->PlayerData->Upgrades() : nullptr});
}

void SMenuDailyRewardsValue::Repaint(const CMenuDailyRewards& menu, const CConfigDailyReward& config) const
{
    const bool isUnit = config.reward.UseUnit;
    // Both groups are set on each repaint, because the highlight reuses one holder for different
    // days and may go from a unit to a currency.
    VelmoEngine::CExtension::SetEnableCanvas(unitCg, isUnit);
    VelmoEngine::CExtension::SetEnableCanvas(currencyCg, !isUnit);
    if (isUnit)
    {
        if (unit != nullptr)
            unit->Repaint(menu.GetConfigUnit(config));
        return;
    }
    const SCurrency value = menu.RewardValue(config);
    if (currency != nullptr)
        currency->Repaint(value.Value, value.Id);
}
}  // namespace Pexora
