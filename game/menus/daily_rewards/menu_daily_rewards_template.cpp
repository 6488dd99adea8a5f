#include "game/menus/daily_rewards/menu_daily_rewards_template.h"

#include "engine/foundation/core/extension.h"
#include "game/interface/widgets/ui_coins.h"
#include "game/menus/daily_rewards/menu_daily_rewards.h"
#include "game/model/config/config_reward.h"

namespace Pexora
{
namespace
{
constexpr glm::vec4 kWhite{1.0f};
}  // namespace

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
    leafBg.SetColor(owned ? leafOwnedColor : kWhite);
    day.SetColor(owned ? leafOwnedColor : kWhite);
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
