/*
 * Defines the identifiers by which config records are keyed and refer to each other, each
 * enumeration as one X list expanded by PEXORA_ENUM. In every list None is 0, which leaves a zero
 * value free to mean "nothing chosen". Numbers follow simple offsets where kinds come in series:
 * in EUnit a melee kind has its own index, ranged kind n is 499 + n (Range_03 is 502), and
 * numbered boss n is 999 + n (Boss_04_StagBeetle is 1003). Config files may hold either the name
 * or the number, so treat both as fixed once data uses them.
 */
#pragma once

#include <cstdint>

#include "game/model/config/enum_table.h"

// Keys of the config tables: every record is found by a member of its table's enumeration.
namespace Pexora
{
// Each X(name, number) is one member, and the number is written out so that inserting a line does
// not shift the ones after it. Lists can have gaps: EAudio jumps from 1 to 3 and from 6 to 25, and
// EReward from 1 to 3. Give a new member a number not yet used in its list, because two members
// with the same number cannot be told apart once they are stored as values. In the longer lists
// the backslash at the line end continues the macro, so a line added in the middle needs one too.
#define PEXORA_ESCENEID(X) X(None, 0) X(Blank, 1) X(Base, 2) X(World, 3) X(Arena, 4)
// The int32_t is also the type in which CConfigReader::ConvertEnum reads a number from JSON before
// it checks for a member. For this enumeration "World" and 3 both give ESceneId::World, while 7 is
// refused as unknown. None is a member like the others and therefore passes that check; a reader
// that needs a real value has to refuse None itself, as the one for CConfigUnit does with type and
// rank. A new enumeration needs both parts, the list and the PEXORA_ENUM line, and the list must
// come first for the reader to follow the pattern.
PEXORA_ENUM(ESceneId, int32_t, PEXORA_ESCENEID)

#define PEXORA_EGAMESYSTEMTYPE(X) X(None, 0) X(World, 1) X(Arena, 2)
PEXORA_ENUM(EGameSystemType, int32_t, PEXORA_EGAMESYSTEMTYPE)

#define PEXORA_ECURRENCY(X) X(None, 0) X(SoftCurrency, 1) X(HardCurrency, 2)
PEXORA_ENUM(ECurrency, int32_t, PEXORA_ECURRENCY)

#define PEXORA_EARENA(X) \
    X(None, 0) X(Garden, 1) X(City, 2) X(Sewer, 3) X(Excavations, 4) X(Pyramid, 5) X(LavaLand, 6)
PEXORA_ENUM(EArena, int32_t, PEXORA_EARENA)

// Melee kinds 1-20, ranged kinds 500-519, bosses 1000-1010; 1500 and 1501 stand for the player's best
// and second-best unit in rewards.
#define PEXORA_EUNIT(X)                \
    X(None, 0)                         \
    X(Melee_01, 1)                     \
    X(Melee_02, 2)                     \
    X(Melee_03, 3)                     \
    X(Melee_04, 4)                     \
    X(Melee_05, 5)                     \
    X(Melee_06, 6)                     \
    X(Melee_07, 7)                     \
    X(Melee_08, 8)                     \
    X(Melee_09, 9)                     \
    X(Melee_10, 10)                    \
    X(Melee_11, 11)                    \
    X(Melee_12, 12)                    \
    X(Melee_13, 13)                    \
    X(Melee_14, 14)                    \
    X(Melee_15, 15)                    \
    X(Melee_16, 16)                    \
    X(Melee_17, 17)                    \
    X(Melee_18, 18)                    \
    X(Melee_19, 19)                    \
    X(Melee_20, 20)                    \
    X(Range_01, 500)                   \
    X(Range_02, 501)                   \
    X(Range_03, 502)                   \
    X(Range_04, 503)                   \
    X(Range_05, 504)                   \
    X(Range_06, 505)                   \
    X(Range_07, 506)                   \
    X(Range_08, 507)                   \
    X(Range_09, 508)                   \
    X(Range_10, 509)                   \
    X(Range_11, 510)                   \
    X(Range_12, 511)                   \
    X(Range_13, 512)                   \
    X(Range_14, 513)                   \
    X(Range_15, 514)                   \
    X(Range_16, 515)                   \
    X(Range_17, 516)                   \
    X(Range_18, 517)                   \
    X(Range_19, 518)                   \
    X(Range_20, 519)                   \
    X(Boss_01_Spider, 1000)            \
    X(Boss_02_Scorpion, 1001)          \
    X(Boss_03_Mantis, 1002)            \
    X(Boss_04_StagBeetle, 1003)        \
    X(Boss_05_Centipede, 1004)         \
    X(Boss_06_Hornet, 1005)            \
    X(Boss_07_Tarantula, 1006)         \
    X(Boss_08_Chameleon, 1007)         \
    X(Boss_09_Toad, 1008)              \
    X(Boss_10_Dragon, 1009)            \
    X(Boss_Tutorial_HornedDevil, 1010) \
    X(Special_01_BestPlayerUnit, 1500) \
    X(Special_02_SecondBestPlayerUnit, 1501)
PEXORA_ENUM(EUnit, int32_t, PEXORA_EUNIT)

#define PEXORA_ESTATISTIC(X) X(None, 0) X(Health, 1) X(Attack, 2)
PEXORA_ENUM(EStatistic, int32_t, PEXORA_ESTATISTIC)

#define PEXORA_EPARTICLESYSTEM(X) X(None, 0) X(Merge, 1) X(Hit, 2) X(Confetti, 3) X(BuyUnit, 4)
PEXORA_ENUM(EParticleSystem, int32_t, PEXORA_EPARTICLESYSTEM)

#define PEXORA_EUNITTYPE(X) X(None, 0) X(Melee, 1) X(Range, 2) X(Boss, 3)
PEXORA_ENUM(EUnitType, int32_t, PEXORA_EUNITTYPE)

#define PEXORA_EAUDIO(X)                                                                             \
    X(None, 0)                                                                                       \
    X(Test, 1)                                                                                       \
    X(Click, 3)                                                                                      \
    X(Lose, 4) X(Win, 5) X(Coins, 6) X(DeathAnt, 25) X(HitAnt, 26) X(ShotAnt, 27) X(StepAnt, 28)     \
        X(LuckyWheelClick, 29) X(AmbientCity, 30) X(AmbientUnderground, 31) X(AmbientForest, 32)     \
            X(Merge, 38) X(NewAnt, 39) X(FlyLoop, 40) X(Puff, 41) X(Upgrade, 42) X(AmbientEgypt, 43) \
                X(BalloonAnt, 44) X(TrioInOne, 45) X(Whoosh, 46) X(AmbientMenuMusic, 47)
PEXORA_ENUM(EAudio, int32_t, PEXORA_EAUDIO)

#define PEXORA_EPROJECTILE(X)                                                                             \
    X(None, 0)                                                                                            \
    X(Simple, 1)                                                                                          \
    X(Ballistic, 2)                                                                                       \
    X(Homing, 3) X(Basic, 4) X(TwoHeads, 5) X(Veins, 6) X(ShiningBack, 7) X(Thornes, 8) X(Mushroom, 9)    \
        X(Strawberry, 10) X(Leaves, 11) X(Diamonds, 12) X(ScorpionBack, 13) X(FiveBacks, 14) X(Wings, 15) \
            X(ColoredWings, 16) X(DragonWings, 17) X(Propeller, 18)
PEXORA_ENUM(EProjectile, int32_t, PEXORA_EPROJECTILE)

#define PEXORA_EARENAWHEELTYPE(X) X(None, 0) X(Victory_01, 1) X(Defeat_01, 100) X(Draw_01, 200)
PEXORA_ENUM(EArenaWheelType, int32_t, PEXORA_EARENAWHEELTYPE)

#define PEXORA_EREWARD(X) X(None, 0) X(UnlockedUnit, 1) X(NoAds, 3)
PEXORA_ENUM(EReward, int32_t, PEXORA_EREWARD)

// The key is the player level that the fixed line-up belongs to.
#define PEXORA_ELEVEL(X)                                                                                     \
    X(None, 0)                                                                                               \
    X(Level_01, 1)                                                                                           \
    X(Level_02, 2)                                                                                           \
    X(Level_03, 3) X(Level_04, 4) X(Level_05, 5) X(Level_06, 6) X(Level_07, 7) X(Level_08, 8) X(Level_09, 9) \
        X(Level_10, 10)
PEXORA_ENUM(ELevel, int32_t, PEXORA_ELEVEL)

#define PEXORA_EUPGRADE(X) \
    X(None, 0)             \
    X(OfflineEarnings, 1)  \
    X(LevelReward, 2) X(UnitPrice, 3) X(UnitHealth, 4) X(UnitDamage, 5) X(UnitSpeed, 6) X(BossWeakness, 7)
PEXORA_ENUM(EUpgrade, int32_t, PEXORA_EUPGRADE)

// Pexora counts merges of two units.
#define PEXORA_EDAILYCHALLENGE(X)                                                                    \
    X(None, 0)                                                                                       \
    X(CompleteAll, 1)                                                                                \
    X(KillEnemyAnts, 2)                                                                              \
    X(KillBosses, 3) X(WinBattles, 4) X(WinBattlesInRow, 5) X(Upgrade, 6) X(Pexora, 7) X(BuyAnts, 8) \
        X(ClaimRewardInShop, 9) X(LuckyWheelReward, 10) X(WatchAds, 11)
PEXORA_ENUM(EDailyChallenge, int32_t, PEXORA_EDAILYCHALLENGE)

#define PEXORA_EDAILYREWARD(X) \
    X(None, 0) X(Day1, 1) X(Day2, 2) X(Day3, 3) X(Day4, 4) X(Day5, 5) X(Day6, 6) X(Day7, 7)
PEXORA_ENUM(EDailyReward, int32_t, PEXORA_EDAILYREWARD)
}  // namespace Pexora
