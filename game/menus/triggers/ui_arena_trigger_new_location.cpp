/*
 * Maps unlock levels to arenas once at Init, then looks up the entered level on each arena entry
 * and opens the new-location menu on a match. The player data remembers the level at which it was
 * last shown, so entering again at that level opens nothing.
 */
#include "game/menus/triggers/ui_arena_trigger_new_location.h"

#include <algorithm>
#include <vector>

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_services.h"
#include "game/interface/menu_manager.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
// With arenas at levels 1, 5 and 10, the map ends up holding 5 and 10. If two configs share a
// level, the later one in the list wins.
void CUiArenaTriggerNewLocation::Init(CArena& arena, CMenuManager& menus)
{
    menuManager = &menus;
    playerDataManager = &arena.Services().PlayerData();
    unlockLevels.clear();
    const std::vector<const CConfigArena*>& arenas = arena.Services().Resources().Arenas().GetAllConfigs();
    for (const CConfigArena* config : arenas)
        unlockLevels[config->Level()] = config->Id();
    // The arena the player starts in is no new location.
    const auto first = std::min_element(arenas.begin(), arenas.end(),
                                        [](const auto* a, const auto* b) { return a->Level() < b->Level(); });
    if (first != arenas.end())
        unlockLevels.erase((*first)->Level());
}

void CUiArenaTriggerNewLocation::OnArenaEnter(int level)
{
    const auto unlocked = unlockLevels.find(level);
    if (unlocked == unlockLevels.end())
        return;
    CPlayerDataOther& other = playerDataManager->Other();
    if (other.NewLocationSeenAtLevel() == playerDataManager->Progress().Level())
        return;
    menuManager->OpenNewLocation(unlocked->second);
    other.SetNewLocationSeen();
}
}  // namespace Pexora
