/*
 * Paints one calendar tile from two answers of the menu, the last claimed day and the active
 * reward, so both have to be up to date before Repaint is called. RepaintOwned and RepaintGlow
 * each either write the final look at once or insert tweens into one shared sequence. Init has to
 * come first, as parentMenu is used without a check.
 */
#include "game/menus/daily_rewards/menu_daily_rewards_template.h"

#include <utility>

#include "engine/foundation/core/extension.h"
#include "game/interface/widgets/ui_coins.h"
#include "game/menus/daily_rewards/menu_daily_rewards.h"
#include "game/menus/daily_rewards/menu_daily_rewards_fades.h"
#include "game/model/config/config_reward.h"

namespace Pexora
{
using DailyRewardsFades::Fade;
using DailyRewardsFades::Tint;

void CMenuDailyRewardsTemplate::Init(const CMenuDailyRewards& menu)
{
    parentMenu = &menu;
    day.Init();
    value.Init(menu);
}

void CMenuDailyRewardsTemplate::CompleteAnimation()
{
    std::exchange(animation, {}).Kill(true);
}

void CMenuDailyRewardsTemplate::Repaint(const CConfigDailyReward& dayConfig, bool animate)
{
    // An earlier animation is finished first, so the new tweens do not start from a half-faded
    // look or compete with old ones.
    CompleteAnimation();
    config = &dayConfig;
    day.SetText(CMenuDailyRewards::DayText(ToInt(config->Id())));
    // The sequence has to exist before the two calls below, which insert their tweens into it.
    if (animate)
        animation = Platform::CTweenManager::Current().Sequence();
    RepaintOwned(animate);
    RepaintGlow(animate);
    if (animate)
        animation.OnComplete([this] { animation = {}; }).SetLink(LifeToken());
    value.Repaint(*parentMenu, *config);
}

void CMenuDailyRewardsTemplate::RepaintOwned(bool animate)
{
    // With a last claimed day of 3, the tiles with ids up to 3 are owned and the tile with id 4 is
    // not.
    owned = ToInt(config->Id()) <= parentMenu->LastClaimedDay();
    if (!owned)
    {
        // A day still to come keeps the colours its art has.
        leafBg.SetColor(leafBg.DefaultColor());
        day.SetColor(day.DefaultColor());
        VelmoEngine::CExtension::SetEnableCanvas(alreadyOwnedCg, false);
        return;
    }
    if (!animate)
    {
        leafBg.SetColor(leafOwnedColor);
        day.SetColor(leafOwnedColor);
        VelmoEngine::CExtension::SetEnableCanvas(alreadyOwnedCg, true);
        return;
    }
    // A day owned before shows no change: each tween starts where its piece already is.
    animation.Insert(0.0f, Tint(leafBg, leafOwnedColor, CMenuDailyRewards::kFadeSeconds))
        .Insert(0.0f, Tint(day, leafOwnedColor, CMenuDailyRewards::kFadeSeconds));
    if (alreadyOwnedCg != nullptr)
        animation.Insert(0.0f, Fade(*alreadyOwnedCg, 1.0f, CMenuDailyRewards::kFadeSeconds));
}

void CMenuDailyRewardsTemplate::RepaintGlow(bool animate)
{
    const bool isActive = config->Id() == parentMenu->ActiveReward();
    if (!animate)
    {
        glowing = isActive;
        leafGlow.SetActive(glowing);
        // An animated repaint can leave the alpha at 0, so it is put back to 1 here, where
        // SetActive alone decides whether the glow shows.
        leafGlow.SetColor(glm::vec4(glm::vec3(leafGlow.Color()), 1.0f));
        return;
    }
    // The flag still holds the previous repaint's result, so this is the tile that had the glow.
    // It drops at once, while the picture takes 0.5 s to follow.
    if (glowing)
    {
        glowing = false;
        animation.Insert(0.0f, Fade(leafGlow, 0.0f, CMenuDailyRewards::kFadeSeconds));
        return;
    }
    if (!isActive)
        return;
    glowing = true;
    leafGlow.SetActive(true);
    // The fade starts from the present alpha, so without this a glow already at 1 would appear at
    // once instead of fading in after the delay.
    leafGlow.SetColor(glm::vec4(glm::vec3(leafGlow.Color()), 0.0f));
    animation.Insert(CMenuDailyRewards::kGlowDelaySeconds,
                     Fade(leafGlow, 1.0f, CMenuDailyRewards::kFadeSeconds));
}

const Platform::CTransform* CMenuDailyRewardsTemplate::ParticleSource() const
{
    return value.currency != nullptr ? value.currency->ParticleSource() : nullptr;
}
}  // namespace Pexora
