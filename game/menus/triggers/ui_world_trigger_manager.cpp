/*
 * Listens for game system changes and, when the new system is the world map, passes the player's
 * level to the triggers found below this object. Init must run after those trigger objects exist,
 * because it collects them a single time.
 */
#include "game/menus/triggers/ui_world_trigger_manager.h"

#include "game/interface/menu_manager.h"
#include "game/menus/triggers/trigger_list.h"
#include "game/menus/triggers/ui_triggers.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/game_system_manager.h"
#include "platform/object/object.h"

namespace Pexora
{
void CUiWorldTriggerManager::Init(CMenuManager& menus)
{
    // Does nothing when already subscribed or when the context lacks player data or game systems,
    // so progress is set whenever the listener is attached.
    if (gameSystemManager || menus.Context().PlayerData == nullptr || menus.Context().GameSystems == nullptr)
        return;
    progress = &menus.Context().PlayerData->Progress();
    gameSystemManager = menus.Context().GameSystems;
    gameSystemManager->OnGameSystemChanged.AddListener({this, &CUiWorldTriggerManager::OnGameSystemChanged});
    triggers.clear();
    Object().GetComponentsInChildren(triggers, true);
    for (IUiWorldTrigger* trigger : triggers)
        trigger->Init(menus);
    KeepActiveTriggers(triggers);
}

void CUiWorldTriggerManager::OnGameSystemChanged(EGameSystemType type)
{
    if (type != EGameSystemType::World)
        return;
    // Read at the moment of the switch, so levels gained since Init count.
    const int level = progress->Level();
    RunTriggers(triggers, [level](IUiWorldTrigger& trigger) { trigger.OnWorldEnter(level); });
}

void CUiWorldTriggerManager::OnTeardown()
{
    // The handle is empty if the system manager was freed first, and then there is nothing to
    // unsubscribe from.
    if (CGameSystemManager* systems = gameSystemManager.Get())
        systems->OnGameSystemChanged.RemoveListener({this, &CUiWorldTriggerManager::OnGameSystemChanged});
    gameSystemManager.Reset();
}
}  // namespace Pexora
