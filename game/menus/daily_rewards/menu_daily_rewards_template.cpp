#include "game/menus/daily_rewards/menu_daily_rewards_template.h"

#include "engine/foundation/core/extension.h"
#include "game/interface/widgets/ui_coins.h"
#include "game/menus/daily_rewards/menu_daily_rewards.h"
#include "game/model/config/config_reward.h"

namespace Pexora
{
void CMenuDailyRewardsTemplate::Init(const CMenuDailyRewards& menu)
{
    parentMenu = &menu;
    day.Init();
    value.Init(menu);
}

void CMenuDailyRewardsTemplate::Repaint(const CConfigDailyReward& dayConfig)
{
    config = &dayConfig;
    const int number = ToInt(config->Id());
    day.SetText(CMenuDailyRewards::DayText(number));
    owned = number <= parentMenu->LastClaimedDay();
    // A day still to come keeps the colours its art has.
    leafBg.SetColor(owned ? leafOwnedColor : leafBg.DefaultColor());
    day.SetColor(owned ? leafOwnedColor : day.DefaultColor());
    VelmoEngine::CExtension::SetEnableCanvas(alreadyOwnedCg, owned);
    glowing = config->Id() == parentMenu->ActiveReward() && parentMenu->CanClaimToday();
    leafGlow.SetActive(glowing);
    value.Repaint(*parentMenu, *config);
}

const Platform::CTransform* CMenuDailyRewardsTemplate::ParticleSource() const
{
    return value.currency != nullptr ? value.currency->ParticleSource() : nullptr;
}
}  // namespace Pexora
