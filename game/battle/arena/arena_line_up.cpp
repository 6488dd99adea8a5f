/*
 * Chooses the enemy kinds for a level: a fixed line-up comes first, then a boss, and otherwise
 * units are drawn at random until a budget is spent. Each draw takes a share of what is left,
 * turns it into a rank and subtracts the chosen unit's merge count.
 */
#include "game/battle/arena/arena_line_up.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "game/model/config/resources.h"
#include "game/model/economy/economy_controller.h"
#include "platform/core/random.h"

namespace Pexora
{
namespace
{
// floor(log2(share)) + 1: share 1 is rank 1, 2-3 rank 2, 4-7 rank 3.
int RankOfShare(int share)
{
    // The bit width gives this without floating point: 6 is binary 110, so rank 3.
    return std::bit_width(static_cast<unsigned>(share));
}
}  // namespace

CArenaLineUp::CArenaLineUp(const CResources& tables, const CEconomyController& economyController,
                           FRandomValue randomValue)
    : resources(tables), economy(economyController), random(std::move(randomValue))
{
}

FRandomValue CArenaLineUp::SharedRandom()
{
    return [] { return Platform::CRandom::Shared().Value(); };
}

// With even draws from 0 to 1, 40% take nine tenths of the budget, and the three smaller shares
// get 20% each.
float CArenaLineUp::ShareFactor(float draw)
{
    if (draw < 0.4f)
        return 0.9f;
    if (draw < 0.6f)
        return 0.4f;
    if (draw < 0.8f)
        return 0.2f;
    return 0.1f;
}

std::vector<EUnit> CArenaLineUp::Generate(int level) const
{
    if (const CConfigLevel* fixed = resources.Levels().GetConfig(level))
        return fixed->Units();
    const int budget = economy.ComputeEnemyUnits(level);
    // A boss stands alone; the budget is not used for it.
    if (const CConfigBoss* boss = resources.Bosses().GetConfig(level))
        return {boss->Id()};
    return DrawRandom(budget);
}

std::vector<EUnit> CArenaLineUp::DrawRandom(int budget) const
{
    std::vector<EUnit> kinds;
    while (budget > 0 && static_cast<int>(kinds.size()) < kMaxRandomUnits)
    {
        // Each unit uses two draws, type first and then share, so a scripted random source must
        // supply them in that order.
        const EUnitType type = random() < kRangeChance ? EUnitType::Range : EUnitType::Melee;
        const float factor = ShareFactor(random());
        // A budget of 12 at factor 0.9 gives 10.8, so share 10 and rank 4. A budget of 3 at 0.1
        // gives 0, raised to 1 so that there is a rank to look up.
        const int share = std::max(1, static_cast<int>(std::floor(static_cast<float>(budget) * factor)));
        // A share beyond the highest configured rank takes the highest rank there is.
        const CConfigUnit* config = nullptr;
        for (int rank = RankOfShare(share); rank > 0 && config == nullptr; --rank)
            config = resources.Units().GetConfig(type, static_cast<EUnitRank>(rank));
        // No unit of this type at that rank or below ends the draw with the kinds found so far,
        // possibly none.
        if (config == nullptr)
            break;
        kinds.push_back(config->Id());
        budget -= config->GetMergeCount();
    }
    return kinds;
}
}  // namespace Pexora
