#pragma once

#include <vector>

#include "game/interface/main_panel_tabs.h"
#include "game/interface/menu_id.h"
#include "game/interface/menu_pexora.h"
#include "platform/routines/routine.h"

namespace Platform
{
class CHorizontalLayoutGroup;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class CMenuMainPanelButtonBase;
class CUiMarkerManager;
struct SMenuManagerContext;

// The row of five tab buttons at the bottom of the world screen: Shop, Upgrades, Battle, Collections
// and Daily. The open tab's button is highlighted and cannot be pressed; three buttons carry badges.
class CMenuMainPanel final : public CMenuPexora, public IMainPanelTabs
{
public:
    static constexpr float kMaxSpacing = 50.0f;  // [Units: canvas units]

    // Designer data: the row that holds the buttons, which it lists in tab order (see EMainPanelTab).
    Platform::CHorizontalLayoutGroup* layoutGroup = nullptr;

    int GetMenuId() const override { return ToInt(EMenuId::MainPanel); }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;

    // Out of range is ignored.
    void SetButtonSelected(int index) override;
    Platform::CRectTransform* GetButtonTransform(int index) const;
    void OnButtonSelect(const CMenuMainPanelButtonBase& selected);

    // The row's spacing for a canvas this wide, clamped to [0, kMaxSpacing].
    static float ComputeSpacing(float canvasWidth, float buttonWidth, int buttonCount);

    CMenuManager* MenuManager() const;
    const SMenuManagerContext* Context() const { return context; }
    CUiMarkerManager* MarkerManager() const;

    const std::vector<CMenuMainPanelButtonBase*>& Buttons() const { return buttons; }

private:
    void SetLayoutSpacing();
    Platform::CRoutine RelayoutRow();

    const SMenuManagerContext* context = nullptr;
    std::vector<CMenuMainPanelButtonBase*> buttons;
};
}  // namespace Pexora
