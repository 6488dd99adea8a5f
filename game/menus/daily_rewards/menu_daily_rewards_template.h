#pragma once

#include <glm/vec4.hpp>

#include "engine/presentation/widgets/ui_image.h"
#include "engine/presentation/widgets/ui_text.h"
#include "game/menus/daily_rewards/menu_daily_rewards_value.h"
#include "platform/object/component.h"
#include "platform/tween/tween_handle.h"

namespace Platform
{
class CTransform;
}

namespace Pexora
{
// One day of the calendar: its reward, stamped once claimed, glowing while it is the day to claim.
class CMenuDailyRewardsTemplate final : public Platform::CComponent
{
public:
    // Designer data.
    SMenuDailyRewardsValue value;
    VelmoEngine::CUiText day;
    VelmoEngine::CUiImage leafGlow;
    VelmoEngine::CUiImage leafBg;
    glm::vec4 leafOwnedColor{0.6f, 0.6f, 0.6f, 1.0f};
    Platform::CCanvasGroup* alreadyOwnedCg = nullptr;

    void Init(const CMenuDailyRewards& menu);
    // Animated, a day just claimed takes its owned look and the glow moves to the day to claim.
    void Repaint(const CConfigDailyReward& config, bool animate);
    // Jumps a running animation to its end.
    void CompleteAnimation();

    const CConfigDailyReward* Config() const { return config; }
    bool IsOwned() const { return owned; }
    // Where the glow ends once the animation is over.
    bool IsGlowing() const { return glowing; }
    bool IsAnimating() const { return animation.IsActive(); }
    const Platform::CTransform* ParticleSource() const;

private:
    void RepaintOwned(bool animate);
    void RepaintGlow(bool animate);

    Platform::CTweenHandle animation;
    const CMenuDailyRewards* parentMenu = nullptr;
    const CConfigDailyReward* config = nullptr;
    bool owned = false;
    bool glowing = false;
};
}  // namespace Pexora
