#pragma once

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
class CArenaAntForFreeEgg;
class CConfigAntForFree;
class CMenuManager;
class CPlayerDataManager;

// Shows the egg of the ant-for-free offer on the board once the wait since the last egg is over. The
// wait starts again when a battle hides the egg or the offer's menu has closed.
class CArenaAntForFreeController : public Platform::CComponent, public IArenaExtension
{
public:
    // Set by whoever puts the controller on the arena.
    CMenuManager* menuManager = nullptr;
    CArenaAntForFreeEgg* egg = nullptr;

    void InitExtension(CArena& arena) override;
    void ReleaseExtension() override;

    // The egg's tap: opens the offer when one more ant fits, else the tooltip tells.
    void TryOpenMenu();
    // The wait since the last egg is over at that time.
    bool IsEggDue(int64_t now) const;
    // Whether the offer is there for the player at that time: unlocked and the wait over (for a tray
    // icon, which then opens it through CMenuManager::OpenAntForFree).
    static bool IsAvailable(const CPlayerDataManager& playerData, const CConfigAntForFree& config,
                            int64_t now);

protected:
    void Tick() override;

private:
    void OnLevelChanged(int level);
    void Activate();
    void OnArenaEnter(int level);
    void OnBattleChanged(bool start);
    void OnMenuCloseEnd(VelmoEngine::CMenuBase& menu);

    CArena* arena = nullptr;
    const CConfigAntForFree* config = nullptr;
    CPlayerDataManager* playerDataManager = nullptr;
    VelmoEngine::CMenuBase* menuAntForFree = nullptr;
    std::shared_ptr<Platform::SLifeToken> menuLife;
    bool listeningToLevel = false;
    bool active = false;
};
}  // namespace Pexora
