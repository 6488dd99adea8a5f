#include "game/interface/menu_pexora.h"

#include "game/interface/menu_manager.h"
#include "game/model/systems/game_system_manager.h"

namespace Pexora
{
VelmoEngine::CMenuBase* CMenuPexora::Init(VelmoEngine::CMenuManagerBase* manager)
{
    RegisterEvents();
    return CMenuBase::Init(manager);
}

void CMenuPexora::OnTeardown()
{
    CMenuBase::OnTeardown();
    UnregisterEvents();
}

CMenuManager* CMenuPexora::GameMenuManager() const
{
    return dynamic_cast<CMenuManager*>(Manager());
}

void CMenuPexora::LoadGameSystem(EGameSystemType type) const
{
    if (const CMenuManager* menus = GameMenuManager())
        if (CGameSystemManager* systems = menus->Context().GameSystems)
            systems->LoadGameSystem(type, true, nullptr);
}
}  // namespace Pexora
