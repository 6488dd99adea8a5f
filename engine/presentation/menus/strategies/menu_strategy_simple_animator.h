#pragma once

#include <string>
#include <string_view>

#include "engine/presentation/menus/strategies/menu_strategy_with_animator.h"
#include "platform/animation/animator.h"

namespace VelmoEngine
{
// Plays one state of the menu's animator forwards to open the menu and backwards to close it,
// through the state's speed parameter.
class CMenuStrategySimpleAnimator final : public CMenuStrategyWithAnimator
{
public:
    static constexpr std::string_view SPEED_MULTIPLICATOR_PARAM = "SpeedMultiplicator";

    std::string AnimStateName = "Anim";

    std::unique_ptr<CMenuStrategyBase> Clone() const override
    {
        return std::make_unique<CMenuStrategySimpleAnimator>(*this);
    }

    bool IsOpened() const override;
    bool IsClosed() const override;
    void OnStartOpening(CMenuBase& pMenu) override;
    void OnStopOpening(CMenuBase& pMenu) override;
    void OnStartClosing(CMenuBase& pMenu) override;
    void OnStopClosing(CMenuBase& pMenu) override;

private:
    static constexpr int speedMultiplicatorHash =
        Platform::CAnimator::StringToHash(SPEED_MULTIPLICATOR_PARAM);

    int animStateHash = 0;
};
}  // namespace VelmoEngine
