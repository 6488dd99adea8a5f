/*
 * Computes prices, rewards, enemy counts and weakened values from plain numbers, with no state
 * kept between calls. Discounted prices and weakened boss values round up and stay at 1 or more
 * for positive input, while rewards, upgrades and enemy facilitation round down. EnemyUnits builds
 * its budget in saturating 64-bit steps and then searches for the matching unit count.
 */
#include "game/model/economy/economy_formulas.h"

#include <cmath>
#include <limits>

#include "engine/foundation/core/math.h"

namespace Pexora
{
namespace
{
using VelmoEngine::CMath;

constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int kHalfPriceStep = CEconomyFormulas::kUnitPriceStep / 2;

int SaturateToInt(int64_t value)
{
    return static_cast<int>(CMath::Min(CMath::Max(value, int64_t{std::numeric_limits<int>::min()}),
                                       int64_t{std::numeric_limits<int>::max()}));
}

// a × b for non-negative operands, stopping at the int64 maximum.
int64_t SaturatingProduct(int64_t a, int64_t b)
{
    // The division detects an overflow before it happens, since signed overflow is undefined; the
    // test of a avoids dividing by zero.
    return a != 0 && b > kInt64Max / a ? kInt64Max : a * b;
}

// Coins that the first n enemy units cost at half price: 5 + 10 + ... + 5n. Fits 64 bits unsigned for
// every n a 64-bit budget can need (below 2^31).
uint64_t HalfPriceSum(uint64_t n)
{
    // One of n and n + 1 is even, so the halving is exact.
    return n * (n + 1) / 2 * kHalfPriceStep;
}
}  // namespace

int CEconomyFormulas::UnitPrice(int boughtUnits)
{
    return SaturateToInt(int64_t{kUnitPriceStep} * boughtUnits + kUnitPriceStep);
}

int CEconomyFormulas::DiscountedUnitPrice(int boughtUnits, float priceUpgrade)
{
    const float price = (1.0f - priceUpgrade) * static_cast<float>(UnitPrice(boughtUnits));
    return CMath::Max(1, CMath::CeilToInt(price));
}

int CEconomyFormulas::LevelReward(int level, float completeness)
{
    const int64_t fullReward = int64_t{level} * kLevelRewardPerLevel;
    // Completeness 0.2 at level 4 counts as 0.5 and pays 100 of the full 200. Values above 1 are
    // not capped here.
    return CMath::FloorToInt(CMath::Max(completeness, kMinimumCompleteness) * static_cast<float>(fullReward));
}

int CEconomyFormulas::WithUpgrade(int value, float upgrade)
{
    return CMath::FloorToInt((upgrade + 1.0f) * static_cast<float>(value));
}

int CEconomyFormulas::EnemyUnits(int level, int difficulty)
{
    int64_t budget = kBaseEnemyBudget;
    if (level >= 1)
    {
        const int64_t perStep =
            SaturatingProduct(int64_t{level} * kLevelRewardPerLevel, CMath::Max(difficulty, 0));
        // Capping the product at the maximum less the base leaves room to add the base without
        // overflow. Level 1 at difficulty 3 gives 50 + 150 = 200.
        budget =
            CMath::Min(SaturatingProduct(perStep, level), kInt64Max - kBaseEnemyBudget) + kBaseEnemyBudget;
    }
    // The smallest n whose half prices add up to the budget; the square root lands next to it.
    const auto target = static_cast<uint64_t>(budget);
    // For a budget of 200 the root 8.94 is cut to 8, whose sum of 180 falls short, so the second
    // loop moves on to 9 with 225. The loops also correct rounding in the double.
    auto n = static_cast<uint64_t>(std::sqrt(2.0 * static_cast<double>(budget) / kHalfPriceStep));
    while (n > 0 && HalfPriceSum(n - 1) >= target)
        --n;
    while (HalfPriceSum(n) < target)
        ++n;
    return static_cast<int>(n);
}

int CEconomyFormulas::FacilitatedEnemyValue(int value, float facilitation, int defeatSeries)
{
    // At 0.1 per defeat, 7 defeats would leave about 0.3; the lower bound holds the factor at 0.5,
    // so 200 becomes 100.
    const float factor =
        CMath::Max(kMinimumFacilitationFactor, 1.0f - facilitation * static_cast<float>(defeatSeries));
    return CMath::FloorToInt(factor * static_cast<float>(value));
}

int CEconomyFormulas::WeakenedBossValue(int value, float weakness)
{
    // Without this return the lower bound of 1 below would lift a value of 0 to 1.
    if (value <= 0)
        return value;
    const float factor = CMath::Max(0.0f, 1.0f - weakness);
    return CMath::Max(1, CMath::CeilToInt(factor * static_cast<float>(value)));
}

int CEconomyFormulas::MergeRank(int64_t enemyUnits)
{
    const int exponent = CMath::FloorToInt(std::log2(static_cast<double>(enemyUnits)));
    return CMath::Min(exponent + 1, kHighestMergeRank);
}
}  // namespace Pexora
