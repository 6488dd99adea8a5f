#pragma once

#include <functional>
#include <vector>

#include "game/model/config/config_ids.h"
#include "game/model/config/resource_managers.h"

namespace Pexora
{
// A uniform index in [0, count) for count >= 1; the game draws from the shared generator.
using FRandomIndex = std::function<int(int count)>;

// Picks a day's challenges from the designers' table: one mandatory, two medium and one light one, in
// that order, never one id twice.
class CDailyChallengeDraw
{
public:
    static constexpr int kMandatoryCount = 1;
    static constexpr int kMediumCount = 2;
    static constexpr int kLowCount = 1;

    static FRandomIndex SharedRandom();
    // A table with too few records of a type (the loader refuses it) gives a shorter set and an error.
    static std::vector<EDailyChallenge> Draw(const CResourceManagerChallenge& table,
                                             const FRandomIndex& randomIndex);
};
}  // namespace Pexora
