/*
 * Defines the team, quality and ad source enumerations as lists of names and numbers that
 * PEXORA_ENUM receives together with the underlying type.
 */
#pragma once

#include <cstdint>

#include "game/model/config/enum_table.h"

// Enumerations of the player data that the battle, the menus and the services share.
namespace Pexora
{
// Every entry carries its number explicitly, so reordering a list changes no value. Saved ad
// records hold an EAdSourceRewarded, so changing an entry already in use can make older saves read
// differently.
#define PEXORA_ETEAM(X) X(None, 0) X(Player, 1) X(Enemy, 2)
PEXORA_ENUM(ETeam, int32_t, PEXORA_ETEAM)

#define PEXORA_ESETTINGSQUALITY(X) X(None, 0) X(Low, 1) X(Medium, 2) X(Epic, 3)
PEXORA_ENUM(ESettingsQuality, int32_t, PEXORA_ESETTINGSQUALITY)

// Where the game offers a rewarded ad.
#define PEXORA_EADSOURCEREWARDED(X)                                                                   \
    X(None, 0)                                                                                        \
    X(ArenaWheel, 1)                                                                                  \
    X(BuyUnit, 2)                                                                                     \
    X(OfflineEarnings, 3)                                                                             \
    X(EarnExtraUnits, 4)                                                                              \
    X(BonusIncome, 5) X(AntForFree, 6) X(SupportPack, 7) X(SmallCoinsPack, 8) X(SmallCrystalsPack, 9) \
        X(DailyChallenges, 10) X(UnlockedUnit, 11) X(DailyRewards, 12) X(TreasureHunt, 13)
PEXORA_ENUM(EAdSourceRewarded, int32_t, PEXORA_EADSOURCEREWARDED)
}  // namespace Pexora
