#pragma once

#include "platform/object/component.h"

namespace Pexora
{
// The game's menu manager. Until the menus exist it only keeps which screen would be open.
class CMenuManager : public Platform::CComponent
{
public:
    void Init() {}
    void OpenWorld(bool /*instant*/) { worldOpen = true; }
    void OpenMainPanel() { mainPanelOpen = true; }
    bool TryOpenOfflineEarnings() { return false; }
    void CloseAllMenus()
    {
        worldOpen = false;
        mainPanelOpen = false;
    }
    bool IsWorldOpen() const { return worldOpen; }
    bool IsMainPanelOpen() const { return mainPanelOpen; }

private:
    bool worldOpen = false;
    bool mainPanelOpen = false;
};
}  // namespace Pexora
