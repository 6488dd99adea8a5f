#pragma once

#include <vector>

#include "game/menus/world/menu_world_component.h"
#include "platform/object/component.h"

namespace Platform
{
class CRectTransform;
}

namespace VelmoEngine
{
class CMenuBase;
}

namespace Pexora
{
class CMenuManager;
class CMenuTrayIconBase;

// The world screen's stack of tray icons: the visible ones stand one below the other from the start
// position, hidden ones take no room. It repaints when the world menu opens and whenever a menu starts
// closing while it is open.
class CMenuTrayIconsManager : public Platform::CComponent, public IMenuWorldComponent
{
public:
    // Designer data, bound from the layout.
    std::vector<CMenuTrayIconBase*> trayIcons;  // in display order
    Platform::CRectTransform* startPosition = nullptr;
    float posOffsetY = 0.0f;  // [Units: canvas units] between two visible icons

    void Init(CMenuWorld& menu) override;
    void InitData() override;
    void Release() override;
    void Repaint();

protected:
    void OnTeardown() override;

private:
    void OnMenuCloseStart(VelmoEngine::CMenuBase& menu);
    void StopListening();

    CMenuWorld* worldMenu = nullptr;
    CMenuManager* menuManager = nullptr;
    bool listening = false;
};
}  // namespace Pexora
