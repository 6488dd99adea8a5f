#pragma once

#include "platform/ui/ui_component.h"

namespace Platform
{
// Fades, locks or lets the pointer through a whole subtree. Groups nest: alphas multiply, and a
// subtree is interactable or hit by the pointer only when every enabled group above allows it.
class CCanvasGroup final : public CUiComponent
{
public:
    ~CCanvasGroup() override;

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    // Buttons, sliders and the like below react to the pointer.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // The pointer hits graphics below; when false they let it through to what lies beneath.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

    // Whether every enabled group on or above the rectangle allows interaction.
    static bool AllowsInteraction(const CRectTransform& rect);

protected:
    void OnCreate() override;

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};
}  // namespace Platform
