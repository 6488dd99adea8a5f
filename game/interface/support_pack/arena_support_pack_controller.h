#pragma once

#include "game/battle/arena/arena_extension.h"
#include "game/model/config/config_field_enums.h"
#include "platform/object/component.h"

namespace Pexora
{
class CConfigSupportPack;
class CMenuManager;
class CPlayerDataManager;

// Counts the player's consecutive defeats on the arena and, once the support pack is due, queues its
// popup for the next entry into an arena round.
class CArenaSupportPackController : public Platform::CComponent, public IArenaExtension
{
public:
    // Set by whoever puts the controller on the arena.
    CMenuManager* menuManager = nullptr;

    void InitExtension(CArena& arena) override;
    void ReleaseExtension() override;

    void OnLevelChanged(int level);
    void OnBattleStart(bool start);
    void OnBattleEnded(EBattleResult result);
    // The pack's wait since the last one is over, the player had room for a unit when the battle
    // started, and enough defeats in a row were counted.
    bool IsSupportPackValid() const;
    void OnArenaEnter(int level);
    void ResetCount() { lossCount = 0; }

    int LossCount() const { return lossCount; }
    // Listening for the next arena entry, to show the pack there.
    bool IsArmed() const { return armed; }

private:
    void ListenToBattles(bool state);
    void ListenToArenaEnter(bool state);

    CArena* arena = nullptr;
    const CConfigSupportPack* config = nullptr;
    CPlayerDataManager* playerDataManager = nullptr;
    int lossCount = 0;
    bool noSpaceLeft = false;
    bool listeningToBattles = false;
    bool armed = false;
};
}  // namespace Pexora
