/*
 * Shows one day's reward on a large panel and, when animated, trades it for another day between
 * two slides. Repaint ends a running slide, stores the new config and then either paints at once
 * or builds a sequence whose callback does the painting. Init has to come first, since SetAll uses
 * parentMenu without a check.
 */
#include "game/menus/daily_rewards/menu_daily_rewards_highlight.h"

#include <utility>

#include "engine/foundation/core/extension.h"
#include "game/menus/daily_rewards/menu_daily_rewards.h"
#include "game/menus/daily_rewards/menu_daily_rewards_fades.h"
#include "game/model/config/config_reward.h"
#include "platform/object/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuDailyRewardsHighlight::Init(const CMenuDailyRewards& menu)
{
    parentMenu = &menu;
    day.Init();
    value.Init(menu);
}

void CMenuDailyRewardsHighlight::CompleteAnimation()
{
    // The member is emptied before the kill, so the sequence's own OnComplete, which also clears
    // moveSequence, cannot touch the handle being killed.
    std::exchange(moveSequence, {}).Kill(true);
}

void CMenuDailyRewardsHighlight::Repaint(const CConfigDailyReward& dayConfig, bool animate)
{
    // Comes before config changes, because the slide's callback paints whatever config points to
    // at that moment.
    CompleteAnimation();
    // Read while config is still the outgoing day. On the first call there is none, and this is
    // false.
    const bool rewardWasUnit = config != nullptr && config->reward.UseUnit;
    config = &dayConfig;
    if (animate)
        Animate(rewardWasUnit);
    else
        SetAll();
}

void CMenuDailyRewardsHighlight::SetAll()
{
    // The stamp belongs to the day that was claimed, so the day painted now starts without it.
    VelmoEngine::CExtension::SetEnableCanvas(ownedCg, false);
    day.SetText(CMenuDailyRewards::DayText(ToInt(config->Id())));
    value.Repaint(*parentMenu, *config);
    Platform::CRectTransform& rect = Platform::CRectTransform::Of(Object());
    const float width = config->reward.UseUnit ? unitWindowWidth : currencyWindowWidth;
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void CMenuDailyRewardsHighlight::Animate(bool rewardWasUnit)
{
    // Measured now: the canvas has its size by the first claim, and the panel the width of its day.
    const Platform::CCanvas* canvas = VelmoEngine::CExtension::GetRootCanvas(*this);
    const float screenWidth = canvas != nullptr ? canvas->Size().x : 0.0f;
    // Half the canvas plus half the panel takes a centred panel just past the edge: for a canvas
    // 1000 wide and a panel of 500 this is 500 + 250 = 750, with the panel's near edge at 500.
    outOfScreenPosition = screenWidth * 0.5f + Platform::CRectTransform::Of(Object()).Size().x * 0.5f;
    if (ownedCg != nullptr && !rewardWasUnit)
        ownedCg->Object().Transform().SetLocalPosition(glm::vec3(0.0f));

    Platform::CTweenManager& tweens = Platform::CTweenManager::Current();
    Platform::CTransform& transform = Object().Transform();
    // The panel slides along x only; its height on the screen stays the layout's.
    const glm::vec3 rest(0.0f, transform.LocalPosition().y, transform.LocalPosition().z);
    const float seconds = CMenuDailyRewards::kFadeSeconds;
    // The steps run one after another: stamp, slide out, slide in. At 0.5 s each they take 1.5 s,
    // which is less than the 2 s of kCloseDelaySeconds.
    moveSequence = tweens.Sequence();
    if (ownedCg != nullptr)
        moveSequence.Append(DailyRewardsFades::Fade(*ownedCg, 1.0f, seconds));
    moveSequence.Append(tweens.LocalMove(transform, {-outOfScreenPosition, rest.y, rest.z}, seconds))
        .AppendCallback(
            [this, rest]
            {
                Object().Transform().SetLocalPosition({outOfScreenPosition, rest.y, rest.z});
                SetAll();
            })
        .Append(tweens.LocalMove(transform, rest, seconds))
        .OnComplete([this] { moveSequence = {}; })
        .SetLink(LifeToken());
}
}  // namespace Pexora
