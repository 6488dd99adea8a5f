/*
 * Takes the offer from its opening to the placed ant. MenuOpenStart redraws the candidates and the
 * button; ShowFinalReward picks a rank, lets the pool show the winner and starts a timer that
 * spawns the unit and closes the menu. UI input is blocked from the roll until that timer fires.
 * The finalRewardShown flag tells the claim button that the roll is done, and tells analytics at
 * closing whether there was one.
 */
#include "game/interface/ant_for_free/menu_ant_for_free.h"

#include "engine/foundation/time/timer_extensions.h"
#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_unit_spawn.h"
#include "game/interface/ant_for_free/menu_ant_for_free_claim_button.h"
#include "game/interface/ant_for_free/menu_ant_for_free_pool.h"
#include "game/interface/menu_manager.h"
#include "game/interface/screen/game_screen.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/core/random.h"

namespace Pexora
{
VelmoEngine::CMenuBase* CMenuAntForFree::Init(VelmoEngine::CMenuManagerBase* manager)
{
    VelmoEngine::CMenuBase* result = CMenuPexora::Init(manager);
    if (pool != nullptr)
        pool->Init(*this);
    if (claimButton != nullptr)
        claimButton->Init(*this);
    return result;
}

CPlayerDataManager* CMenuAntForFree::PlayerData() const
{
    const CMenuManager* menus = GameMenuManager();
    return menus != nullptr ? menus->Context().PlayerData : nullptr;
}

void CMenuAntForFree::MenuOpenStart()
{
    CMenuPexora::MenuOpenStart();
    if (pool != nullptr)
        pool->Repaint();
    if (claimButton != nullptr)
        claimButton->Repaint();
    // Cleared at each opening, because the claim button ignores clicks while it is set and the
    // same menu can open again.
    finalRewardShown = false;
}

void CMenuAntForFree::MenuCloseStart()
{
    CMenuPexora::MenuCloseStart();
    if (const CMenuManager* menus = GameMenuManager())
        SInterfaceAnalytics::Call(menus->Context().Analytics.RandomAntForFree, finalRewardShown);
}

// This has a side effect: the first successful call marks the first reward as taken, so call it
// once per claim. When the player data or the resources are missing it returns Lowest and leaves
// that mark untouched.
CConfigAntForFree::ERank CMenuAntForFree::GetRank()
{
    CPlayerDataManager* playerData = PlayerData();
    const CMenuManager* menus = GameMenuManager();
    if (playerData == nullptr || menus == nullptr || menus->Context().Resources == nullptr)
        return CConfigAntForFree::ERank::Lowest;
    if (!playerData->Other().AntForFreeFirstRewardTaken())
    {
        playerData->Other().SetAntForFreeFirstRewardTaken();
        return CConfigAntForFree::ERank::Middle;
    }
    return menus->Context().Resources->AntForFree().RankForDraw(
        Platform::CRandom::Shared().Range(1, CConfigAntForFree::maxChance + 1));
}

void CMenuAntForFree::ShowFinalReward()
{
    CGameScreen* screen = GameMenuManager() != nullptr ? GameMenuManager()->Context().Screen : nullptr;
    if (screen != nullptr)
        screen->BlockUiInput(true);
    const CConfigAntForFree::ERank rank = GetRank();
    if (pool != nullptr)
        pool->ShowFinalReward(rank);
    finalRewardShown = true;
    // The unit is looked up now and captured by value, so repainting the candidates during the
    // delay can't change which ant is spawned.
    const EUnit unit = pool != nullptr ? pool->GetUnit(rank) : EUnit::None;
    VelmoEngine::CTimerExtensionsForBehaviour::Timer(
        *this,
        [this, unit, screen]
        {
            SpawnUnit(unit);
            QueuCloseThisMenu();
            if (screen != nullptr)
                screen->BlockUiInput(false);
        },
        kSpawnDelaySeconds, true);
}

void CMenuAntForFree::SpawnUnit(EUnit unit)
{
    CPlayerDataManager* playerData = PlayerData();
    if (playerData == nullptr || unit == EUnit::None)
        return;
    const CMenuManager* menus = GameMenuManager();
    CArena* arena = menus != nullptr ? FindActiveArena(menus->Context().GameSystems) : nullptr;
    // A null result means that no unit was placed on the board; the ant then goes to the player's
    // units, as it does without an active arena.
    if (arena != nullptr && SpawnBoughtUnit(*arena, unit) != nullptr)
        return;
    playerData->Units().AddUnit(unit);
}
}  // namespace Pexora
