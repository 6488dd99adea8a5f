#include "game/menus/main_panel/menu_main_panel.h"

#include <algorithm>

#include "engine/foundation/core/extension.h"
#include "game/interface/menu_manager.h"
#include "game/menus/main_panel/menu_main_panel_button_base.h"
#include "platform/ui/canvas.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
VelmoEngine::CMenuBase* CMenuMainPanel::Init(VelmoEngine::CMenuManagerBase* manager)
{
    if (const auto* menus = dynamic_cast<CMenuManager*>(manager))
        context = &menus->Context();
    // The layout lists the buttons in tab order.
    buttons.clear();
    Object().GetComponentsInChildren<CMenuMainPanelButtonBase>(buttons, true);
    for (CMenuMainPanelButtonBase* button : buttons)
        button->Init(*this);
    SetLayoutSpacing();
    return CMenuPexora::Init(manager);
}

float CMenuMainPanel::ComputeSpacing(float canvasWidth, float buttonWidth, int buttonCount)
{
    if (buttonCount < 2)
        return 0.0f;
    // Read as the room left by the buttons shared among the n - 1 gaps between them,
    // (W - w * n) / (n - 1), as the world map's level strip spaces its nodes.
    const float n = static_cast<float>(buttonCount);
    return std::clamp((canvasWidth - buttonWidth * n) / (n - 1.0f), 0.0f, kMaxSpacing);
}

void CMenuMainPanel::SetLayoutSpacing()
{
    const Platform::CCanvas* canvas = VelmoEngine::CExtension::GetRootCanvas(*this);
    if (layoutGroup == nullptr || canvas == nullptr || buttons.empty())
        return;
    const float buttonWidth = buttons.front()->RectTransform().Size().x;
    layoutGroup->SetSpacing(ComputeSpacing(canvas->Size().x, buttonWidth, static_cast<int>(buttons.size())));
    // The panel is built hidden, where no frame lays the row out: place the buttons now, so they are
    // apart from the first opening on.
    layoutGroup->Rebuild();
    StartRoutine(RelayoutRow());
}

Platform::CRoutine CMenuMainPanel::RelayoutRow()
{
    // The row is laid out once with the new spacing and then left alone.
    co_await Platform::NextFrame();
    VelmoEngine::CExtension::SetActiveBehaviour(layoutGroup, true);
    co_await Platform::NextFrame();
    VelmoEngine::CExtension::SetActiveBehaviour(layoutGroup, false);
}

void CMenuMainPanel::SetButtonSelected(int index)
{
    if (index < 0 || index >= static_cast<int>(buttons.size()))
        return;
    buttons[static_cast<size_t>(index)]->SetSelected(true);
}

Platform::CRectTransform* CMenuMainPanel::GetButtonTransform(int index) const
{
    if (index < 0 || index >= static_cast<int>(buttons.size()))
        return nullptr;
    return &buttons[static_cast<size_t>(index)]->RectTransform();
}

void CMenuMainPanel::OnButtonSelect(const CMenuMainPanelButtonBase& selected)
{
    for (CMenuMainPanelButtonBase* button : buttons)
        if (button != &selected)
            button->SetSelected(false);
}

CMenuManager* CMenuMainPanel::MenuManager() const
{
    return GameMenuManager();
}

CUiMarkerManager* CMenuMainPanel::MarkerManager() const
{
    return context != nullptr ? context->Markers : nullptr;
}
}  // namespace Pexora
