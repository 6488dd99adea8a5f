#pragma once

#include <string>

#include "engine/presentation/menus/strategies/menu_strategy_base.h"
#include "platform/object/life_token.h"

namespace Platform
{
class CAnimation;
}

namespace VelmoEngine
{
// Plays one animation clip of the menu forwards to open it and backwards to close it.
class CMenuStrategySimpleAnimation final : public CMenuStrategyBase
{
public:
    std::string animStateName = "Anim";

    std::unique_ptr<CMenuStrategyBase> Clone() const override
    {
        return std::make_unique<CMenuStrategySimpleAnimation>(*this);
    }

    // A menu without the clip opens and closes at once.
    bool IsOpened() const override;
    bool IsClosed() const override;
    std::optional<std::string> IsValid(const CMenuBase&) const override { return std::nullopt; }
    // Adds the missing animation component.
    void Validate(CMenuBase& pMenu) const override;
    void OnStartOpening(CMenuBase& pMenu) override;
    void OnStopOpening(CMenuBase& pMenu) override;
    void OnStartClosing(CMenuBase& pMenu) override;
    void OnStopClosing(CMenuBase& pMenu) override;

private:
    // Plays the clip from a normalised time at a speed and applies it at once.
    void PlayFrom(CMenuBase& menu, float speed, std::optional<float> normalizedTime);
    float NormalizedTime(float whenMissing) const;

    Platform::CHandle<Platform::CAnimation> m_anim;
};
}  // namespace VelmoEngine
