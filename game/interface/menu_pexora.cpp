/*
 * Gives game menus a guarded way to the services in the game menu manager's context. Each helper
 * fetches the manager through GameMenuManager and does nothing when the manager or the service it
 * needs is null.
 */
#include "game/interface/menu_pexora.h"

#include "game/interface/menu_manager.h"
#include "game/interface/ui_simple_tooltip.h"
#include "game/model/audio/audio_controller.h"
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
    // The listeners go last, so they are still subscribed during the base teardown.
    CMenuBase::OnTeardown();
    UnregisterEvents();
}

CMenuManager* CMenuPexora::GameMenuManager() const
{
    // Null also when the manager is of another type, so callers test the result.
    return dynamic_cast<CMenuManager*>(Manager());
}

void CMenuPexora::PlaySound(EAudio sound) const
{
    if (const CMenuManager* menus = GameMenuManager(); menus != nullptr && menus->Context().Audio != nullptr)
        menus->Context().Audio->Play(sound);
}

void CMenuPexora::ShowTooltip(std::string_view key, const std::vector<std::string>& args) const
{
    if (const CMenuManager* menus = GameMenuManager();
        menus != nullptr && menus->Context().Tooltip != nullptr)
        menus->Context().Tooltip->ShowLocalized(key, args);
}

void CMenuPexora::LoadGameSystem(EGameSystemType type) const
{
    if (const CMenuManager* menus = GameMenuManager())
        if (CGameSystemManager* systems = menus->Context().GameSystems)
            systems->LoadGameSystem(type, true, nullptr);
}
}  // namespace Pexora
