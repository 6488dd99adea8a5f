/*
 * Decides when the support pack popup opens, by following the arena's battle events. From the
 * unlock level on, each battle start records whether the player has room for a unit, and each
 * battle end updates the run of defeats. A defeat that makes the pack due arms a one-time
 * listener, which opens the popup at the next arena entry.
 */
#include "game/interface/support_pack/arena_support_pack_controller.h"

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/arena/arena_services.h"
#include "game/interface/menu_manager.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/time.h"

namespace Pexora
{
void CArenaSupportPackController::InitExtension(CArena& owner)
{
    arena = &owner;
    config = &owner.Services().Resources().SupportPack();
    playerDataManager = &owner.Services().PlayerData();
    playerDataManager->Progress().OnLevelChanged.AddListener(
        {this, &CArenaSupportPackController::OnLevelChanged});
    // Covers a player already at or past the unlock level; OnLevelChanged covers reaching it
    // later. With unlock level 5, a start at 7 listens here, a start at 4 when the level becomes
    // 5.
    if (playerDataManager->Progress().Level() >= config->UnlockLevel())
        ListenToBattles(true);
}

void CArenaSupportPackController::ReleaseExtension()
{
    // playerDataManager doubles as the mark of being initialised, so a second release, or one
    // without InitExtension, does nothing.
    if (playerDataManager == nullptr)
        return;
    playerDataManager->Progress().OnLevelChanged.RemoveListener(
        {this, &CArenaSupportPackController::OnLevelChanged});
    ListenToBattles(false);
    ListenToArenaEnter(false);
    playerDataManager = nullptr;
}

void CArenaSupportPackController::ListenToBattles(bool state)
{
    // The flag keeps one subscription per handler; a doubled one would count each defeat twice.
    if (arena == nullptr || listeningToBattles == state)
        return;
    listeningToBattles = state;
    CArenaLevelController& level = arena->LevelController();
    if (state)
    {
        level.OnBattleChanged.AddListener({this, &CArenaSupportPackController::OnBattleStart});
        level.OnBattleEnded.AddListener({this, &CArenaSupportPackController::OnBattleEnded});
        return;
    }
    level.OnBattleChanged.RemoveListener({this, &CArenaSupportPackController::OnBattleStart});
    level.OnBattleEnded.RemoveListener({this, &CArenaSupportPackController::OnBattleEnded});
}

void CArenaSupportPackController::ListenToArenaEnter(bool state)
{
    if (arena == nullptr || armed == state)
        return;
    armed = state;
    if (state)
        arena->LevelController().OnArenaEnter.AddListener({this, &CArenaSupportPackController::OnArenaEnter});
    else
        arena->LevelController().OnArenaEnter.RemoveListener(
            {this, &CArenaSupportPackController::OnArenaEnter});
}

void CArenaSupportPackController::OnLevelChanged(int level)
{
    if (level == config->UnlockLevel())
        ListenToBattles(true);
    lossCount = 0;
}

void CArenaSupportPackController::OnBattleStart(bool start)
{
    // Room is sampled at the start only, so units gained or lost during the battle don't affect
    // the verdict at its end.
    if (start)
        noSpaceLeft = !playerDataManager->Units().CanAddUnit(1, false);
}

void CArenaSupportPackController::OnBattleEnded(EBattleResult result)
{
    if (result == EBattleResult::Defeat)
    {
        ++lossCount;
        // Returning here keeps the count. With three losses required, defeats one and two stop
        // here and the third arms the popup and resets to 0. If the wait or lack of room blocks
        // the third, the count goes on to four and the next defeat can still arm it.
        if (!IsSupportPackValid())
            return;
        ListenToArenaEnter(true);
    }
    lossCount = 0;
}

bool CArenaSupportPackController::IsSupportPackValid() const
{
    return CTime::GetTime() - playerDataManager->Other().LastSupportPackTime() >= config->ShowInterval() &&
           !noSpaceLeft && lossCount >= config->ShowEveryXConsecutiveLoss();
}

void CArenaSupportPackController::OnArenaEnter(int /*level*/)
{
    if (menuManager != nullptr)
        menuManager->OpenSupportPack();
    // One entry uses up the arming, even when there is no menu manager to open the popup.
    ListenToArenaEnter(false);
}
}  // namespace Pexora
