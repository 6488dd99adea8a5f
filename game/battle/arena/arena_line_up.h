#pragma once

#include <functional>
#include <vector>

#include "game/model/config/config_ids.h"

namespace Pexora
{
class CEconomyController;
class CResources;

// A uniform float in [0, 1]; the game draws from the engine's shared generator, tests script it.
using FRandomValue = std::function<float()>;

// The enemy line-up of a level: its fixed list when the level has one, else its boss, else a random
// line-up drawn from the level's budget in rank-1 unit equivalents.
class CArenaLineUp
{
public:
    static constexpr int kMaxRandomUnits = 9;
    // Below this first draw the unit is ranged.
    static constexpr float kRangeChance = 0.4f;

    // Both must outlive the line-up.
    CArenaLineUp(const CResources& resources, const CEconomyController& economy,
                 FRandomValue random = SharedRandom());

    // The kinds to spawn for the enemy, in spawn order.
    std::vector<EUnit> Generate(int level) const;
    // At most nine units while budget remains: for each, the type from one draw and the share of the
    // budget from a second; the share's rank sets the unit, whose merge count leaves the budget.
    std::vector<EUnit> DrawRandom(int budget) const;

    static FRandomValue SharedRandom();
    // The share of the budget a unit takes for the second draw.
    static float ShareFactor(float draw);

private:
    const CResources& resources;
    const CEconomyController& economy;
    FRandomValue random;
};
}  // namespace Pexora
