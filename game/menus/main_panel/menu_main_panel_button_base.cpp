/*
 * Keeps a tab button's look, click listener and badge, and together with the panel keeps a single
 * button selected. Selecting a button notifies the panel, which deselects the others; deselecting
 * notifies nobody, so the calls end there.
 */
#include "game/menus/main_panel/menu_main_panel_button_base.h"

#include "engine/presentation/widgets/multi_image_base.h"
#include "game/interface/menu_manager.h"
#include "game/interface/ui_marker_manager.h"
#include "game/menus/main_panel/menu_main_panel.h"
#include "game/model/audio/audio_controller.h"
#include "platform/ui/clickable.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuMainPanelButtonBase::Init(CMenuMainPanel& panel)
{
    parentMenu = &panel;
    if (bgImage != nullptr)
        bgImage->Init();
    // A negative id means no listener yet, so a second Init does not make one click count twice.
    if (actionButton != nullptr && clickListener < 0)
        clickListener = actionButton->OnClick().AddListener([this] { OnButtonClick(); });
    // Set to the opposite first, so that SetSelected(false) gets past its early return and really
    // applies the normal image and makes the button pressable.
    isSelected = true;
    SetSelected(false);
}

Platform::CRectTransform& CMenuMainPanelButtonBase::RectTransform() const
{
    return Platform::CRectTransform::Of(Object());
}

void CMenuMainPanelButtonBase::SetSelected(bool state)
{
    if (state == isSelected)
        return;
    isSelected = state;
    if (bgImage != nullptr)
        bgImage->SetImage(state ? kSelectedImage : kNormalImage);
    if (actionButton != nullptr)
        actionButton->SetInteractable(!state);
    if (state && parentMenu != nullptr)
        parentMenu->OnButtonSelect(*this);
}

void CMenuMainPanelButtonBase::OnButtonClick()
{
    const SMenuManagerContext* context = parentMenu != nullptr ? parentMenu->Context() : nullptr;
    if (context != nullptr && context->Audio != nullptr)
        context->Audio->Play(EAudio::Click);
}

void CMenuMainPanelButtonBase::PlaceMarker(std::function<int()> value, EMarkerColor color)
{
    CUiMarkerManager* markers = parentMenu != nullptr ? parentMenu->MarkerManager() : nullptr;
    if (markers == nullptr || markerHolder == nullptr)
        return;
    // A badge already held is used again, so repeated calls do not take more from the manager.
    if (marker == nullptr)
        marker = markers->GetMarker();
    if (marker != nullptr)
        marker->Set(*markerHolder, std::move(value), EMarkerType::Number, color, false);
}

void CMenuMainPanelButtonBase::RemoveMarker()
{
    CUiMarkerManager* markers = parentMenu != nullptr ? parentMenu->MarkerManager() : nullptr;
    if (markers != nullptr && marker != nullptr)
        markers->ReturnMarker(marker);
    // Cleared even when there is no manager to return it to, so the next PlaceMarker asks for a
    // new badge.
    marker = nullptr;
}

void CMenuMainPanelButtonBase::OnTeardown()
{
    if (actionButton != nullptr && clickListener >= 0)
        actionButton->OnClick().RemoveListener(clickListener);
    // Back to the value that lets a later Init add its listener again.
    clickListener = -1;
}
}  // namespace Pexora
