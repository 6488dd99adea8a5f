#pragma once

#include "engine/presentation/widgets/ui_text.h"
#include "game/menus/daily_rewards/menu_daily_rewards_value.h"
#include "platform/object/component.h"
#include "platform/tween/tween_handle.h"

namespace Pexora
{
// The large panel with the reward of the day to claim; a unit card makes it wider. After a claim it is
// stamped, slides out and comes back in from the other side with the next day.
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
    void Repaint(const CConfigDailyReward& config, bool animate);
    // Jumps a running slide to its end: the panel in place with the last day given to Repaint.
    void CompleteAnimation();

    const CConfigDailyReward* Config() const { return config; }
    bool IsAnimating() const { return moveSequence.IsActive(); }

private:
    void SetAll();
    void Animate(bool rewardWasUnit);

    const CMenuDailyRewards* parentMenu = nullptr;
    const CConfigDailyReward* config = nullptr;
    float outOfScreenPosition = 0.0f;  // [Units: canvas units]
    Platform::CTweenHandle moveSequence;
};
}  // namespace Pexora
