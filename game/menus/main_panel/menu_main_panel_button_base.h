#pragma once

#include <functional>

#include "engine/presentation/menus/menu_part.h"
#include "game/interface/ui_marker.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
class CMultiImageBase;
}

namespace Platform
{
class CClickable;
class CObject;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class CMenuMainPanel;
class CUiMarker;

// One tab button of the main panel: normal or selected look, a click that opens its tab, and a badge
// placed at the panel's opening by the buttons that have one.
class CMenuMainPanelButtonBase : public Platform::CComponent,
                                 public VelmoEngine::IMenuPartOpenStart,
                                 public VelmoEngine::IMenuPartCloseStart
{
public:
    static constexpr int kNormalImage = 0;
    static constexpr int kSelectedImage = 1;

    // Designer data.
    Platform::CObject* markerHolder = nullptr;
    Platform::CClickable* actionButton = nullptr;
    VelmoEngine::CMultiImageBase* bgImage = nullptr;

    void OnMenuOpenStart() override { SetMarker(); }
    void OnMenuCloseStart() override { RemoveMarker(); }
    virtual void Init(CMenuMainPanel& panel);

    void SetSelected(bool state);
    bool IsSelected() const { return isSelected; }
    CUiMarker* Marker() const { return marker; }
    Platform::CRectTransform& RectTransform() const;

protected:
    virtual void SetMarker() {}
    virtual void RemoveMarker();
    virtual void OnButtonClick();
    void OnTeardown() override;
    // Takes a badge from the pool and shows the polled count on it; nothing when no badge can be had.
    void PlaceMarker(std::function<int()> value, EMarkerColor color);

    CMenuMainPanel* parentMenu = nullptr;
    CUiMarker* marker = nullptr;

private:
    bool isSelected = false;
    int clickListener = -1;
};
}  // namespace Pexora
