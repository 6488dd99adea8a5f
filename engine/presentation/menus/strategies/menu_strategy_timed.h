#pragma once

#include "engine/presentation/menus/strategies/menu_strategy_with_canvas_group.h"

namespace VelmoEngine
{
// Base of the strategies that play one designer animation per direction for its duration: TAnim holds
// the curves and a `duration` [Units: s]. The opening shows progress 0 to 1, the closing 1 to 0.
template <typename TAnim>
class CMenuStrategyTimed : public CMenuStrategyWithCanvasGroup
{
public:
    TAnim openAnim;
    TAnim closeAnim;
    bool ignoreTimescale = false;

    bool IsOpened() const override { return m_currentProgress >= openAnim.duration; }
    bool IsClosed() const override { return m_currentProgress >= closeAnim.duration; }

    void OnUpdateOpening(CMenuBase& pMenu) override
    {
        m_currentProgress += FrameDelta(pMenu, ignoreTimescale);
        Show(openAnim, ProgressOf(m_currentProgress, openAnim.duration));
    }
    void OnUpdateClosing(CMenuBase& pMenu) override
    {
        m_currentProgress += FrameDelta(pMenu, ignoreTimescale);
        Show(closeAnim, 1.0f - ProgressOf(m_currentProgress, closeAnim.duration));
    }

protected:
    // Puts the menu where the animation is at t in [0, 1], 1 fully open.
    virtual void Show(const TAnim& anim, float t) const = 0;

    float m_currentProgress = 0.0f;  // [Units: s]
};
}  // namespace VelmoEngine
