#pragma once

#include <unordered_map>

#include "game/menus/triggers/ui_triggers.h"
#include "game/model/config/config_ids.h"
#include "platform/object/component.h"

namespace Pexora
{
class CPlayerDataManager;

// Reveals an arena when the player first enters the arena at its unlock level.
class CUiArenaTriggerNewLocation : public Platform::CComponent, public IUiArenaTrigger
{
public:
    void Init(CArena& arena, CMenuManager& menus) override;
    void OnArenaEnter(int level) override;
    bool DeactivateTrigger() const override { return false; }

private:
    CMenuManager* menuManager = nullptr;
    CPlayerDataManager* playerDataManager = nullptr;
    std::unordered_map<int, EArena> unlockLevels;
};
}  // namespace Pexora
