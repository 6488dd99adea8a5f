#pragma once

#include "engine/presentation/menus/strategies/menu_strategy_timed.h"
#include "platform/object/life_token.h"
#include "platform/tween/curve.h"

namespace Platform
{
class CRectTransform;
}

namespace VelmoEngine
{
// One direction of a slide: a curve over [0, 1] of the progress, 0 a screen below and 1 in place.
struct CAnimData
{
    float duration = 0.2f;  // [Units: s]
    Platform::CCurve positionYMotionCurve;
};

// Slides the menu up from below the screen and back down.
class CMenuStrategySlideIn final : public CMenuStrategyTimed<CAnimData>
{
public:
    std::unique_ptr<CMenuStrategyBase> Clone() const override
    {
        return std::make_unique<CMenuStrategySlideIn>(*this);
    }

    void OnStartOpening(CMenuBase& pMenu) override;
    void OnStartClosing(CMenuBase& pMenu) override;

private:
    void Show(const CAnimData& anim, float t) const override;
    Platform::CHandle<Platform::CRectTransform> m_rectTransform;
};
}  // namespace VelmoEngine
