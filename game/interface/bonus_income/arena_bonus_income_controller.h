#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/arena/arena_extension.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace VelmoEngine
{
class CMenuBase;
}

namespace Pexora
{
class CArenaBonusIncomeUnit;
class CConfigBonusIncome;
class CMenuManager;
class CPlayerDataManager;
class CUiFloatingHandManager;

// Sends the bonus-income balloon across the arena every interval, with a pointing hand on it; a tap
// opens the offer. The interval is kept in the player data, so it runs on while the game is closed.
class CArenaBonusIncomeController : public Platform::CComponent, public IArenaExtension
{
public:
    // Set by whoever puts the controller on the arena.
    CMenuManager* menuManager = nullptr;
    CUiFloatingHandManager* floatingHandManager = nullptr;
    CArenaBonusIncomeUnit* unit = nullptr;

    void InitExtension(CArena& arena) override;
    void ReleaseExtension() override;

    bool CanSpawnUnit(int64_t currentTime) const;
    // Whether the offer is there for the player at that time: unlocked and the interval over (for a
    // tray icon, which then opens it through CMenuManager::OpenBonusIncome).
    static bool IsAvailable(const CPlayerDataManager& playerData, const CConfigBonusIncome& config,
                            int64_t currentTime);
    // The balloon's tap.
    void OpenMenu();
    // The balloon left: its hands go back.
    void OnUnitDeactivates();
    void TrySetActive(int level);
    bool IsUnlocked(int level) const;
    void SetActive(bool state) { SetEnabled(state); }

protected:
    void Tick() override;

private:
    void OnMenuClose(VelmoEngine::CMenuBase& menu);

    CArena* arena = nullptr;
    const CConfigBonusIncome* config = nullptr;
    CPlayerDataManager* playerDataManager = nullptr;
    VelmoEngine::CMenuBase* menuBonusIncome = nullptr;
    std::shared_ptr<Platform::SLifeToken> menuLife;
};
}  // namespace Pexora
