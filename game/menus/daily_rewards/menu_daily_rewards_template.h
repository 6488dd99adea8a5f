#pragma once

#include <glm/vec4.hpp>

#include "engine/presentation/widgets/ui_image.h"
#include "engine/presentation/widgets/ui_text.h"
#include "game/menus/daily_rewards/menu_daily_rewards_value.h"
#include "platform/object/component.h"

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
    void Repaint(const CConfigDailyReward& config);

    const CConfigDailyReward* Config() const { return config; }
    bool IsOwned() const { return owned; }
    bool IsGlowing() const { return glowing; }
    const Platform::CTransform* ParticleSource() const;

private:
    const CMenuDailyRewards* parentMenu = nullptr;
    const CConfigDailyReward* config = nullptr;
    bool owned = false;
    bool glowing = false;
};
}  // namespace Pexora
