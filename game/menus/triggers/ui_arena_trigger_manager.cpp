/*
 * Connects the arena's level controller to the triggers below this object. InitExtension
 * subscribes, collects and initialises them, each arena entry then runs those still active, and
 * ReleaseExtension unsubscribes.
 */
#include "game/menus/triggers/ui_arena_trigger_manager.h"

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/menus/triggers/trigger_list.h"
#include "game/menus/triggers/ui_triggers.h"
#include "platform/object/object.h"

namespace Pexora
{
void CUiArenaTriggerManager::InitExtension(CArena& arena)
{
    // A live controller handle means the listener is already added; a second pass would make every
    // entry run the triggers twice.
    if (menus == nullptr || levelController)
        return;
    levelController = &arena.LevelController();
    levelController->OnArenaEnter.AddListener({this, &CUiArenaTriggerManager::OnArenaEnter});
    triggers.clear();
    Object().GetComponentsInChildren(triggers, true);
    for (IUiArenaTrigger* trigger : triggers)
        trigger->Init(arena, *menus);
    KeepActiveTriggers(triggers);
}

void CUiArenaTriggerManager::OnArenaEnter(int level)
{
    RunTriggers(triggers, [level](IUiArenaTrigger& trigger) { trigger.OnArenaEnter(level); });
}

void CUiArenaTriggerManager::ReleaseExtension()
{
    if (CArenaLevelController* controller = levelController.Get())
        controller->OnArenaEnter.RemoveListener({this, &CUiArenaTriggerManager::OnArenaEnter});
    // With the handle empty, InitExtension can set the manager up again.
    levelController.Reset();
}
}  // namespace Pexora
