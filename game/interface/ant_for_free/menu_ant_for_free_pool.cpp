/*
 * Fills the three cards from the best player unit on the active arena, and later finds the winner
 * by the rank stored in its card. Repaint has to come first, since ShowFinalReward and GetUnit
 * work on the ranks and units it set. When there is no arena or no best unit, the cards keep what
 * they had.
 */
#include "game/interface/ant_for_free/menu_ant_for_free_pool.h"

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_unit_spawn.h"
#include "game/battle/units/unit_manager.h"
#include "game/interface/ant_for_free/menu_ant_for_free.h"
#include "game/interface/ant_for_free/menu_ant_for_free_pool_unit.h"
#include "game/interface/menu_manager.h"
#include "game/interface/widgets/ui_unit.h"
#include "game/model/config/config_unit.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/core/random.h"

namespace Pexora
{
namespace
{
// Unit ids are computed as base + rank - 1, so the ids of each kind must stay consecutive and in
// rank order.
constexpr int kMeleeBase = ToInt(EUnit::Melee_01);
constexpr int kRangeBase = ToInt(EUnit::Range_01);

int RandomBasicBase()
{
    return Platform::CRandom::Shared().Range(0, 2) == 1 ? kRangeBase : kMeleeBase;
}
}  // namespace

void CMenuAntForFreePool::Init(CMenuAntForFree& menu)
{
    parentMenu = &menu;
    const CMenuManager* menus = menu.GameMenuManager();
    const CPlayerDataManager* playerData = menus != nullptr ? menus->Context().PlayerData : nullptr;
    const SUnitBadgeData badges{.Resources = menus != nullptr ? menus->Context().Resources : nullptr,
                                .Upgrades = playerData != nullptr ? &playerData->Upgrades() : nullptr};
    for (CMenuAntForFreePoolUnit* candidate : candidates)
        candidate->PoolInit(badges);
}

int CMenuAntForFreePool::MiddleRank(int bestRank)
{
    // Adding 1 before the integer division rounds up: a best rank of 1 gives 1, 4 gives 2 and 5
    // gives 3. For a best rank of 1 or more the result is never below 1.
    return (bestRank + 1) / 2;
}

EUnit CMenuAntForFreePool::GetRandomBasicUnit()
{
    return static_cast<EUnit>(RandomBasicBase());
}

void CMenuAntForFreePool::Repaint()
{
    const CMenuManager* menus = parentMenu != nullptr ? parentMenu->GameMenuManager() : nullptr;
    CArena* arena = menus != nullptr ? FindActiveArena(menus->Context().GameSystems) : nullptr;
    const CConfigUnit* best = arena != nullptr ? arena->UnitManager().GetBestPlayerUnit() : nullptr;
    if (best == nullptr || candidates.size() != antCount)
        return;
    using ERank = CConfigAntForFree::ERank;
    // Drawn apart from the lowest candidate's kind, so the two cards may show different kinds.
    const int middleBase = RandomBasicBase();
    candidates[0]->Set(ERank::Lowest, GetRandomBasicUnit());
    // With a best rank of 5 the middle rank is 3, and the id is middleBase + 2, the third unit of
    // the drawn kind.
    candidates[1]->Set(ERank::Middle, static_cast<EUnit>(middleBase + MiddleRank(ToInt(best->Rank())) - 1));
    candidates[2]->Set(ERank::Best, best->Id());
}

void CMenuAntForFreePool::ShowFinalReward(CConfigAntForFree::ERank rank)
{
    for (CMenuAntForFreePoolUnit* candidate : candidates)
        if (candidate->Rank() == rank)
            candidate->MoveTo(0.0f);
        else
            candidate->FadeOut();
}

EUnit CMenuAntForFreePool::GetUnit(CConfigAntForFree::ERank rank) const
{
    for (const CMenuAntForFreePoolUnit* candidate : candidates)
        if (candidate->Rank() == rank)
            return candidate->Unit();
    // Reached when no card holds the rank, for instance with an empty list; the menu's SpawnUnit
    // then places nothing.
    return EUnit::None;
}
}  // namespace Pexora
