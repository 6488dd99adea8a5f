/*
 * Holds what the tray icons share: the click listener, the visibility switch and one borrowed
 * marker. Init comes first, since click sounds and markers need the managers it stores. Release
 * gives the marker back, while the listener stays until teardown.
 */
#include "game/menus/tray/menu_tray_icon_base.h"

#include "game/interface/menu_manager.h"
#include "game/interface/ui_marker_manager.h"
#include "game/model/audio/audio_controller.h"
#include "platform/object/object.h"
#include "platform/ui/clickable.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuTrayIconBase::Init(CMenuManager& menus)
{
    menuManager = &menus;
    markerManager = menus.Context().Markers;
    // A negative id means that no listener is registered, so a second Init does not make one click
    // count twice.
    if (button != nullptr && clickListener < 0)
        clickListener = button->OnClick().AddListener([this] { OnClick(); });
}

void CMenuTrayIconBase::Repaint()
{
    Object().SetActive(IsVisible());
}

void CMenuTrayIconBase::Release()
{
    if (markerManager != nullptr && marker != nullptr)
        markerManager->ReturnMarker(marker);
    marker = nullptr;
}

void CMenuTrayIconBase::OnClick()
{
    if (menuManager != nullptr && menuManager->Context().Audio != nullptr)
        menuManager->Context().Audio->Play(EAudio::Click);
}

Platform::CRectTransform& CMenuTrayIconBase::RectTransform() const
{
    return Platform::CRectTransform::Of(Object());
}

void CMenuTrayIconBase::PlaceMarker(std::function<int()> value, EMarkerType type)
{
    if (markerManager == nullptr || markerHolder == nullptr)
        return;
    // A marker already held is kept, and just its value callback and type are set again.
    if (marker == nullptr)
        marker = markerManager->GetMarker();
    if (marker != nullptr)
        marker->Set(*markerHolder, std::move(value), type, EMarkerColor::Red, false);
}

void CMenuTrayIconBase::OnTeardown()
{
    if (button != nullptr && clickListener >= 0)
        button->OnClick().RemoveListener(clickListener);
    clickListener = -1;
}
}  // namespace Pexora
