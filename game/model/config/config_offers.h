/*
 * Holds the settings of four arena offers, with defaults that stand wherever the JSON leaves a
 * field out. The ReadFields overloads fill the public members and check bounds, and the const
 * methods read them back. Two classes also compute something: CConfigBonusIncome scales a level
 * reward, and CConfigAntForFree turns a random draw into a rank.
 */
#pragma once

#include <cstdint>
#include <random>

#include "engine/foundation/config/config.h"
#include "game/model/config/currency.h"

// Feature configs of the offers on the arena.
namespace Pexora
{
class CConfigEarnExtraUnits : public VelmoEngine::CConfigAsset
{
public:
    int crystalsPrice = 500;
    int unlockLevel = 5;
    int extraUnits = 2;
    int64_t timeToGetAnotherOffer = 600;  // [Units: s]

    int CrystalsPrice() const { return crystalsPrice; }
    int UnlockLevel() const { return unlockLevel; }
    int ExtraUnits() const { return extraUnits; }
    int64_t TimeToGetAnotherOfferInSeconds() const { return timeToGetAnotherOffer; }
};

class CConfigBonusIncome : public VelmoEngine::CConfigAsset
{
public:
    int unlockLevel = 5;
    int initialWaitTimeAfterGameStarts = 5;  // [Units: s]
    int rewardMultiplier = 5;
    int64_t timeInterval = 300;  // [Units: s]

    int UnlockLevel() const { return unlockLevel; }
    int InitialWaitTimeAfterGameStarts() const { return initialWaitTimeAfterGameStarts; }
    int64_t TimeIntervalInSeconds() const { return timeInterval; }
    // levelRewardOfOne is the economy's level reward at completeness 1.
    int RewardValue(const SCurrency& levelRewardOfOne) const
    {
        // With the default multiplier of 5, a level reward of 120 pays 600.
        return levelRewardOfOne.Value * rewardMultiplier;
    }
};

class CConfigAntForFree : public VelmoEngine::CConfigAsset
{
public:
    enum class ERank : int32_t
    {
        Lowest = 0,
        Middle = 1,
        Best = 2,
    };
    static constexpr int maxChance = 100;

    float lowestRankChanceToDrop = 0.0f;  // percent; not read
    float middleRankChanceToDrop = 0.0f;  // percent
    float bestRankChanceToDrop = 0.0f;    // percent
    int64_t waitTime = 0;                 // [Units: s]
    int unlockLevel = 0;

    int64_t WaitTime() const { return waitTime; }
    int UnlockLevel() const { return unlockLevel; }

    template <typename TRandom>
    ERank RollRank(TRandom& random) const
    {
        // Both ends are included, so this is one of 100 equally likely numbers, each worth one
        // percent.
        return RankForDraw(std::uniform_int_distribution<int>(1, maxChance)(random));
    }
    // The rank that a draw from 1 to 100 gives.
    ERank RankForDraw(int draw) const
    {
        // Both thresholds apply to the same draw, and Best is tested first. With best 5 and middle
        // 20, draws 1 to 5 give Best, 6 to 20 Middle and 21 to 100 Lowest; testing Middle first
        // would hand it 1 to 20 and leave Best nothing.
        if (bestRankChanceToDrop >= static_cast<float>(draw))
            return ERank::Best;
        if (static_cast<float>(draw) <= middleRankChanceToDrop)
            return ERank::Middle;
        return ERank::Lowest;
    }
};

class CConfigSupportPack : public VelmoEngine::CConfigAsset
{
public:
    int unlockLevel = 2;
    int crystalsPrice = 500;
    int rewardMultiplier = 1;
    int showEveryXConsecutiveLoss = 5;
    int64_t showInterval = 0;  // [Units: s]

    int UnlockLevel() const { return unlockLevel; }
    int CrystalsPrice() const { return crystalsPrice; }
    int RewardMultiplier() const { return rewardMultiplier; }
    int ShowEveryXConsecutiveLoss() const { return showEveryXConsecutiveLoss; }
    int64_t ShowInterval() const { return showInterval; }
};
}  // namespace Pexora
