#pragma once

#include "engine/presentation/menus/strategies/menu_strategy_with_canvas_group.h"
#include "platform/object/life_token.h"

namespace Platform
{
class CCanvasGroup;
}

namespace VelmoEngine
{
// Fades the menu's canvas group in and out at a constant speed.
class CMenuStrategyBlend final : public CMenuStrategyWithCanvasGroup
{
public:
    float speed = 1.0f;  // alpha per second, so 1 fades in one second
    float delay = 0.0f;  // before an opening only [Units: s]
    bool ignoreTimescale = false;
    // Where the next opening starts; a closing leaves it where it ended.
    float alpha = 0.0f;

    std::unique_ptr<CMenuStrategyBase> Clone() const override
    {
        return std::make_unique<CMenuStrategyBlend>(*this);
    }

    bool IsOpened() const override { return alpha >= 1.0f; }
    bool IsClosed() const override { return alpha <= 0.0f; }
    void OnStartOpening(CMenuBase& pMenu) override;
    void OnUpdateOpening(CMenuBase& pMenu) override;
    void OnUpdateClosing(CMenuBase& pMenu) override;

private:
    void WriteAlpha() const;

    float m_currentDelay = 0.0f;
    Platform::CHandle<Platform::CCanvasGroup> m_canvasGroup;
};
}  // namespace VelmoEngine
