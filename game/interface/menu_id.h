#pragma once

#include <cstdint>

#include "game/model/config/enum_table.h"

namespace Pexora
{
// The ids the game's menus are registered under with the menu manager. LuckyWheel has no menu.
// One id a line: the formatter folds this macro list differently on each run.
// clang-format off
#define PEXORA_EMENUID(X) \
    X(None, 0) \
    X(World, 1) \
    X(Arena, 2) \
    X(Shop, 3) \
    X(Upgrade, 4) \
    X(Collection, 5) \
    X(DailyChallenge, 6) \
    X(LuckyWheel, 7) \
    X(UnlockedUnit, 9) \
    X(Settings, 10) \
    X(RateUs, 11) \
    X(ArenaWheel, 12) \
    X(OfflineEarnings, 13) \
    X(EarnExtraUnits, 14) \
    X(BonusIncome, 15) \
    X(AntForFree, 16) \
    X(SupportPack, 17) \
    X(NewLocation, 18) \
    X(MainPanel, 19) \
    X(DailyRewards, 20) \
    X(TreasureHunt, 21)
// clang-format on
PEXORA_ENUM(EMenuId, int32_t, PEXORA_EMENUID)

// The main panel's tabs, as its SetButtonSelected takes them.
enum class EMainPanelTab : int32_t
{
    Shop = 0,
    Upgrades = 1,
    World = 2,
    Collections = 3,
    DailyChallenges = 4,
};
}  // namespace Pexora
