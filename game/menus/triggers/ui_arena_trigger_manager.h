#pragma once

#include <vector>

#include "game/battle/arena/arena_extension.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Pexora
{
class CArenaLevelController;
class CMenuManager;
class IUiArenaTrigger;

// The arena's popup triggers, below it: on every arena entry each active trigger hears the player's
// level, and a trigger whose job is done is dropped.
class CUiArenaTriggerManager : public Platform::CComponent, public IArenaExtension
{
public:
    // Set by whoever puts the manager below the arena, before the arena is set up.
    void SetMenus(CMenuManager* menuManager) { menus = menuManager; }
    void InitExtension(CArena& arena) override;
    void ReleaseExtension() override;
    const std::vector<IUiArenaTrigger*>& Triggers() const { return triggers; }

private:
    void OnArenaEnter(int level);

    CMenuManager* menus = nullptr;
    // A sibling below the arena, which may be freed first.
    Platform::CHandle<CArenaLevelController> levelController;
    std::vector<IUiArenaTrigger*> triggers;
};
}  // namespace Pexora
