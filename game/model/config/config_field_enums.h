/*
 * Lists the enumerations used inside config records as X-macro lists of names and numbers, which
 * PEXORA_ENUM turns into int32_t enumerations. CConfigReader accepts a member by name or by
 * number, so both columns belong to the data format: renaming Rank_03 breaks files that spell it,
 * and renumbering it breaks files that write 3. Numbers can have gaps, as in EDailyChallengeType
 * with 1, 3 and 5, so counting upwards does not visit only members. EAudioType belongs to the
 * engine, which is why its name table is written out by hand at the end.
 */
#pragma once

#include <cstdint>

#include "engine/foundation/audio/audio_type.h"
#include "game/model/config/enum_table.h"

// Enumerations that config records use as field values.
namespace Pexora
{
// The three sizes start at 0: they index a currency's pictures.
#define PEXORA_ECURRENCYSIZE(X) X(Small, 0) X(Medium, 1) X(Big, 2)
// The macro takes the type's name, its underlying type and the list to expand. Because the numbers
// serve as picture indices, a further size has to continue at 3 and the existing ones must keep
// their order. There is no None here, so 0 already means Small.
PEXORA_ENUM(ECurrencySize, int32_t, PEXORA_ECURRENCYSIZE)

#define PEXORA_EUNITRANK(X)                                                                           \
    X(None, 0)                                                                                        \
    X(Rank_01, 1)                                                                                     \
    X(Rank_02, 2)                                                                                     \
    X(Rank_03, 3) X(Rank_04, 4) X(Rank_05, 5) X(Rank_06, 6) X(Rank_07, 7) X(Rank_08, 8) X(Rank_09, 9) \
        X(Rank_10, 10) X(Rank_11, 11) X(Rank_12, 12) X(Rank_13, 13) X(Rank_14, 14) X(Rank_15, 15)     \
            X(Rank_16, 16) X(Rank_17, 17) X(Rank_18, 18) X(Rank_19, 19) X(Rank_20, 20)
PEXORA_ENUM(EUnitRank, int32_t, PEXORA_EUNITRANK)

#define PEXORA_EUNITSTATE(X) \
    X(None, 0) X(Idle, 1) X(Move, 2) X(Chase, 3) X(Attack, 4) X(Death, 5) X(SpecialAttack, 6)
PEXORA_ENUM(EUnitState, int32_t, PEXORA_EUNITSTATE)

#define PEXORA_EBATTLERESULT(X) X(None, 0) X(Victory, 1) X(Defeat, 2) X(Draw, 3)
PEXORA_ENUM(EBattleResult, int32_t, PEXORA_EBATTLERESULT)

#define PEXORA_EDAILYCHALLENGETYPE(X) X(None, 0) X(Mandatory, 1) X(Medium, 3) X(Low, 5)
PEXORA_ENUM(EDailyChallengeType, int32_t, PEXORA_EDAILYCHALLENGETYPE)

#define PEXORA_ESHOPITEM(X) X(None, 0) X(SmallCoinsPack, 3) X(SmallCrystalPack, 5)
PEXORA_ENUM(EShopItem, int32_t, PEXORA_ESHOPITEM)

#define PEXORA_EPARTICLEMODULE(X) X(None, 0) X(Coins, 1) X(Crystals, 2)
PEXORA_ENUM(EParticleModule, int32_t, PEXORA_EPARTICLEMODULE)

#define PEXORA_EREMOTECONFIGKEY(X)                                                           \
    X(None, 0)                                                                               \
    X(InterestAd, 1)                                                                         \
    X(InterestAB, 2)                                                                         \
    X(BannerAd, 3) X(AdNotReadyAB, 4) X(GameDifficulty, 100) X(RoundDefeatFacilitation, 101) \
        X(ArenaWheelSpeed, 102)
PEXORA_ENUM(ERemoteConfigKey, int32_t, PEXORA_EREMOTECONFIGKEY)

#define PEXORA_EBUILDTYPE(X) X(Debug, 0) X(Master, 1)
PEXORA_ENUM(EBuildType, int32_t, PEXORA_EBUILDTYPE)

#define PEXORA_ETUTORIALSTATE(X)                                                                       \
    X(None, 0)                                                                                         \
    X(Opening, 1)                                                                                      \
    X(BuyFirstUnit, 2)                                                                                 \
    X(PlayFirstLevel, 3) X(SpinArenaWheel, 4) X(BuyUnitMelee, 5) X(MergeUnit, 6) X(MoveUnitForward, 7) \
        X(PlaySecondLevel, 8) X(BuyUnitRange, 9) X(PlayThirdLevel, 10) X(OpenWorld, 11)                \
            X(OpenDailyChallenge, 12) X(Done, 10000)
PEXORA_ENUM(ETutorialState, int32_t, PEXORA_ETUTORIALSTATE)

// Names of the engine's sound kinds, for the sound table.
template <>
struct CEnumTable<VelmoEngine::EAudioType>
{
    using enum VelmoEngine::EAudioType;
    // Pairs each value with the text that stands for it in a config file, as the X lists do for
    // the game's own enumerations. The using enum above lets the entries drop the EAudioType
    // prefix. A sound kind that designers should be able to name needs its own entry here.
    static constexpr SEnumEntry<VelmoEngine::EAudioType> Entries[] = {
        {None, "None"}, {Sfx, "Sfx"}, {Music, "Music"}};
};
}  // namespace Pexora
