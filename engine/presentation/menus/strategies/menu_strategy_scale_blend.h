#pragma once

#include "engine/presentation/menus/strategies/menu_strategy_timed.h"
#include "platform/object/life_token.h"
#include "platform/tween/curve.h"

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
}  // namespace Platform

namespace VelmoEngine
{
// One direction of a scale-and-alpha animation: curves over [0, 1] of the animation's progress.
struct CMenuAnim
{
    Platform::CCurve scaleAnimCurve;
    Platform::CCurve alphaAnimCurve;
    float duration = 0.25f;  // [Units: s]
};

// Scales the menu's root and fades its canvas group along designer curves. The closing reads its
// curves backwards, from their end to their start.
class CMenuStrategyScaleBlend final : public CMenuStrategyTimed<CMenuAnim>
{
public:
    std::unique_ptr<CMenuStrategyBase> Clone() const override
    {
        return std::make_unique<CMenuStrategyScaleBlend>(*this);
    }

    void OnStartOpening(CMenuBase& pMenu) override;
    void OnStartClosing(CMenuBase& pMenu) override;

private:
    // The closing starts a hair past its start.
    static constexpr float kClosingStartProgress = 0.01f;  // [Units: s]

    void Show(const CMenuAnim& anim, float t) const override;

    Platform::CHandle<Platform::CCanvasGroup> m_canvasGroup;
    Platform::CHandle<Platform::CRectTransform> m_rectTransform;
};
}  // namespace VelmoEngine
