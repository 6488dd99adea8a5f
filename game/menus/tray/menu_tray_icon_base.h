#pragma once

#include <functional>

#include "game/interface/ui_marker.h"
#include "platform/object/component.h"

namespace Platform
{
class CClickable;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class CMenuManager;
class CUiMarkerManager;

// A button of the world screen's tray: shown while its feature is unlocked, with a badge while
// something waits in it.
class CMenuTrayIconBase : public Platform::CComponent
{
public:
    // Designer data, bound from the layout.
    Platform::CClickable* button = nullptr;
    Platform::CObject* markerHolder = nullptr;

    virtual void Init(CMenuManager& menus);
    // Shows or hides the icon as IsVisible says, and places or keeps its badge.
    virtual void Repaint();
    // Gives the badge back to the pool.
    virtual void Release();
    virtual bool IsVisible() const = 0;
    virtual void OnClick();

    Platform::CRectTransform& RectTransform() const;
    CUiMarker* Marker() const { return marker; }

protected:
    void OnTeardown() override;
    void PlaceMarker(std::function<int()> value, EMarkerType type);
    CMenuManager* Menus() const { return menuManager; }

private:
    CUiMarker* marker = nullptr;
    CUiMarkerManager* markerManager = nullptr;
    CMenuManager* menuManager = nullptr;
    int clickListener = -1;
};
}  // namespace Pexora
