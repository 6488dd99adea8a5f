#pragma once

#include "engine/presentation/widgets/ui_text.h"
#include "game/menus/daily_rewards/menu_daily_rewards_value.h"
#include "platform/object/component.h"

namespace Pexora
{
// The large panel with the reward of the day to claim; a unit card makes it wider.
class CMenuDailyRewardsHighlight final : public Platform::CComponent
{
public:
    // Designer data. [Units: canvas units]
    SMenuDailyRewardsValue value;
    VelmoEngine::CUiText day;
    Platform::CCanvasGroup* ownedCg = nullptr;
    float currencyWindowWidth = 500.0f;
    float unitWindowWidth = 700.0f;

    void Init(const CMenuDailyRewards& menu);
    void Repaint(const CConfigDailyReward& config);
    const CConfigDailyReward* Config() const { return config; }

private:
    const CMenuDailyRewards* parentMenu = nullptr;
    const CConfigDailyReward* config = nullptr;
};
}  // namespace Pexora
