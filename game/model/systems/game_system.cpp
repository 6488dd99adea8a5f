/*
 * Ties a scene's game system to the active manager and passes its switches on to the hooks found
 * below it. Register calls Init on the system it accepts, which fills the hook lists that Enable
 * and Disable walk.
 */
#include "game/model/systems/game_system.h"

#include "game/model/systems/game_system_manager.h"
#include "platform/object/object.h"

namespace Pexora
{
void CGameSystem::OnCreate()
{
    // No manager yet: a tool or test building the scene alone.
    if (CGameSystemManager* manager = CGameSystemManager::Active())
        manager->Register(*this);
}

void CGameSystem::Init()
{
    // Cleared first, so that a repeated Init does not leave a hook listed, and called, twice.
    enableSystems.clear();
    disableSystems.clear();
    Object().GetComponentsInChildren(enableSystems, true);
    Object().GetComponentsInChildren(disableSystems, true);
}

void CGameSystem::Enable()
{
    for (IGameSystemEnable* hook : enableSystems)
        hook->Enable();
}

void CGameSystem::Disable()
{
    for (IGameSystemDisable* hook : disableSystems)
        hook->Disable();
}
}  // namespace Pexora
