/*
 * Draws the day's challenges type by type, without putting a picked id back. The table refuses
 * duplicate ids and each record has one type, so an id cannot come up under two types. Chance
 * enters through randomIndex alone, so a function with fixed answers gives a repeatable draw.
 */
#include "game/model/economy/daily_challenge_draw.h"

#include <utility>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace Pexora
{
FRandomIndex CDailyChallengeDraw::SharedRandom()
{
    return [](int count) { return Platform::CRandom::Shared().Range(0, count); };
}

std::vector<EDailyChallenge> CDailyChallengeDraw::Draw(const CResourceManagerChallenge& table,
                                                       const FRandomIndex& randomIndex)
{
    const std::pair<EDailyChallengeType, int> draws[] = {{EDailyChallengeType::Mandatory, kMandatoryCount},
                                                         {EDailyChallengeType::Medium, kMediumCount},
                                                         {EDailyChallengeType::Low, kLowCount}};
    std::vector<EDailyChallenge> drawn;
    drawn.reserve(kMandatoryCount + kMediumCount + kLowCount);
    std::vector<EDailyChallenge> candidates;
    for (const auto& [type, count] : draws)
    {
        candidates.clear();
        for (const CConfigDailyChallenge* config : table.GetAllConfigs())
            if (config->Type() == type)
                candidates.push_back(config->Id());
        // A shortage does not stop the draw: with a single medium record, that one is still drawn
        // and the set has three ids instead of four.
        if (static_cast<int>(candidates.size()) < count)
            Platform::CLog::Error(
                Platform::Format("Daily challenges need {0} {1} record(s), the table has {2}", count,
                                 EnumName(type), candidates.size()));
        for (int i = 0; i < count && !candidates.empty(); ++i)
        {
            // The index must be below the size passed in. With A, B and C, index 1 takes B; the
            // next call gets size 2, and index 1 then takes C.
            const auto picked = candidates.begin() + randomIndex(static_cast<int>(candidates.size()));
            drawn.push_back(*picked);
            candidates.erase(picked);
        }
    }
    return drawn;
}
}  // namespace Pexora
