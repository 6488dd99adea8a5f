/*
 * Builds the object trees for popup triggers: a root carrying the manager, with one child object
 * per trigger, since the managers find their triggers by searching below themselves. The arena's
 * manager is only handed the menus here and sets itself up later through InitExtension, while the
 * world's is initialised on the spot.
 */
#include "game/menus/triggers/build_triggers.h"

#include "game/menus/triggers/ui_arena_trigger_manager.h"
#include "game/menus/triggers/ui_arena_trigger_new_location.h"
#include "game/menus/triggers/ui_arena_trigger_rate_us.h"
#include "game/menus/triggers/ui_world_trigger_daily_rewards.h"
#include "game/menus/triggers/ui_world_trigger_manager.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace Pexora
{
void BuildArenaTriggers(Platform::CObject& arena, CMenuManager& menus)
{
    Platform::CWorld& world = arena.World();
    Platform::CObject& root = world.CreateObject("ArenaTriggers", &arena);
    root.AddComponent<CUiArenaTriggerManager>()->SetMenus(&menus);
    world.CreateObject("NewLocation", &root).AddComponent<CUiArenaTriggerNewLocation>();
    world.CreateObject("RateUs", &root).AddComponent<CUiArenaTriggerRateUs>();
}

void BuildWorldTriggers(Platform::CObject& parent, CMenuManager& menus)
{
    Platform::CWorld& world = parent.World();
    Platform::CObject& root = world.CreateObject("WorldTriggers", &parent);
    auto* manager = root.AddComponent<CUiWorldTriggerManager>();
    world.CreateObject("DailyRewards", &root).AddComponent<CUiWorldTriggerDailyRewards>();
    // Comes last because Init searches the children once; a trigger created after it would never
    // be collected.
    manager->Init(menus);
}
}  // namespace Pexora
