#pragma once

#include <functional>

#include "game/battle/arena/arena_menus.h"
#include "game/interface/menu_arena_wheel.h"
#include "platform/object/component.h"

namespace Pexora
{
class CPlayerDataManager;

// The game's menu manager. Until the menus exist it only keeps which screen would be open; the reward
// wheel waits for its Close.
class CMenuManager : public Platform::CComponent, public IArenaMenus
{
public:
    void Init(CPlayerDataManager* playerDataManager = nullptr) { arenaWheel.Init(playerDataManager); }
    void OpenWorld(bool /*instant*/) { worldOpen = true; }
    void OpenMainPanel() { mainPanelOpen = true; }
    bool TryOpenOfflineEarnings() { return false; }
    void OpenArena() override { arenaOpen = true; }
    void OpenArenaWheel(const SCurrency& battleReward, EBattleResult result,
                        std::function<void()> onRewardClaim) override
    {
        arenaOpen = false;
        arenaWheel.InitData(battleReward, result, std::move(onRewardClaim));
    }
    void OpenUnlockedUnit(EUnit unit) override { unlockedUnit = unit; }
    void CloseAllMenus()
    {
        worldOpen = false;
        mainPanelOpen = false;
        arenaOpen = false;
    }
    bool IsWorldOpen() const { return worldOpen; }
    bool IsMainPanelOpen() const { return mainPanelOpen; }
    bool IsArenaOpen() const override { return arenaOpen; }
    CMenuArenaWheel& ArenaWheel() override { return arenaWheel; }
    // The kind the unlocked-unit popup shows last, None before the first.
    EUnit UnlockedUnit() const { return unlockedUnit; }

private:
    bool worldOpen = false;
    bool mainPanelOpen = false;
    bool arenaOpen = false;
    CMenuArenaWheel arenaWheel;
    EUnit unlockedUnit = EUnit::None;
};
}  // namespace Pexora
