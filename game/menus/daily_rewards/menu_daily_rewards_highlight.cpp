#include "game/menus/daily_rewards/menu_daily_rewards_highlight.h"

#include "engine/foundation/core/extension.h"
#include "game/menus/daily_rewards/menu_daily_rewards.h"
#include "game/model/config/config_reward.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuDailyRewardsHighlight::Init(const CMenuDailyRewards& menu)
{
    parentMenu = &menu;
    day.Init();
    value.Init(menu);
}

void CMenuDailyRewardsHighlight::Repaint(const CConfigDailyReward& dayConfig)
{
    config = &dayConfig;
    VelmoEngine::CExtension::SetEnableCanvas(ownedCg, false);
    day.SetText(CMenuDailyRewards::DayText(ToInt(config->Id())));
    value.Repaint(*parentMenu, *config);
    Platform::CRectTransform& rect = Platform::CRectTransform::Of(Object());
    const float width = config->reward.UseUnit ? unitWindowWidth : currencyWindowWidth;
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}
}  // namespace Pexora
