/*
 * Starts the tray icons, stacks the visible ones and restacks them when a menu starts closing.
 * Init only stores the world menu; InitData starts the icons once, repaints and begins listening,
 * which lasts until Release or teardown.
 */
#include "game/menus/tray/menu_tray_icons_manager.h"

#include "game/interface/menu_manager.h"
#include "game/menus/tray/menu_tray_icon_base.h"
#include "game/menus/world/menu_world.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuTrayIconsManager::Init(CMenuWorld& menu)
{
    worldMenu = &menu;
}

void CMenuTrayIconsManager::InitData()
{
    // The world menu hands its parts over before it knows its manager, so the icons start here.
    if (menuManager == nullptr && worldMenu != nullptr && worldMenu->GameMenuManager() != nullptr)
    {
        menuManager = worldMenu->GameMenuManager();
        for (CMenuTrayIconBase* icon : trayIcons)
            icon->Init(*menuManager);
    }
    Repaint();
    // The flag keeps a repeated InitData from adding the listener twice.
    if (menuManager != nullptr && !listening)
    {
        listening = true;
        menuManager->OnMenuCloseStartCallback.AddListener({this, &CMenuTrayIconsManager::OnMenuCloseStart});
    }
}

void CMenuTrayIconsManager::Release()
{
    for (CMenuTrayIconBase* icon : trayIcons)
        icon->Release();
    StopListening();
}

void CMenuTrayIconsManager::Repaint()
{
    if (startPosition == nullptr)
        return;
    glm::vec2 position = startPosition->AnchoredPosition();
    for (CMenuTrayIconBase* icon : trayIcons)
    {
        // Hidden icons are repainted too, because that call is what switches their object off.
        icon->Repaint();
        if (!icon->IsVisible())
            continue;
        icon->RectTransform().SetAnchoredPosition(position);
        // Only a visible icon uses up a step: from y 0 with an offset of 100, three icons with the
        // second hidden stand at 0 and -100.
        position.y -= posOffsetY;
    }
}

void CMenuTrayIconsManager::OnMenuCloseStart(VelmoEngine::CMenuBase&)
{
    Repaint();
}

void CMenuTrayIconsManager::StopListening()
{
    if (menuManager != nullptr && listening)
        menuManager->OnMenuCloseStartCallback.RemoveListener(
            {this, &CMenuTrayIconsManager::OnMenuCloseStart});
    listening = false;
}

void CMenuTrayIconsManager::OnTeardown()
{
    StopListening();
}
}  // namespace Pexora
