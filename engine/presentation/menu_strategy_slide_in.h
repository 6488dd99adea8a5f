#pragma once

#include "engine/presentation/menu_strategy_with_canvas_group.h"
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
class CMenuStrategySlideIn final : public CMenuStrategyWithCanvasGroup
{
public:
    CAnimData openAnim;
    CAnimData closeAnim;
    bool ignoreTimescale = false;

    std::unique_ptr<CMenuStrategyBase> Clone() const override
    {
        return std::make_unique<CMenuStrategySlideIn>(*this);
    }

    bool IsOpened() const override { return m_currentProgress >= openAnim.duration; }
    bool IsClosed() const override { return m_currentProgress >= closeAnim.duration; }
    void OnStartOpening(CMenuBase& pMenu) override;
    void OnUpdateOpening(CMenuBase& pMenu) override;
    void OnStartClosing(CMenuBase& pMenu) override;
    void OnUpdateClosing(CMenuBase& pMenu) override;

private:
    // b = 0 puts the menu a screen height below its place, b = 1 in place; not clamped.
    void Place(float b) const;

    float m_currentProgress = 0.0f;  // [Units: s]
    Platform::CHandle<Platform::CRectTransform> m_rectTransform;
};
}  // namespace VelmoEngine
