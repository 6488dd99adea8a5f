/*
 * Replaces the list of daily challenges, with fresh ones or with those of a save, and writes it
 * out together with the reset time.
 */
#include "game/model/player_data/player_data_challenges.h"

namespace Pexora
{
void CPlayerDataChallenges::GenerateNew(std::span<const EDailyChallenge> ids)
{
    // Leaves nextReset as it was; a new set needs its own call of SetNextTime.
    dailyChallenges.clear();
    // Ids are not compared, so an id given twice yields two separate challenges.
    for (const EDailyChallenge id : ids)
        dailyChallenges.emplace_back(id);
}

CPlayerDataChallengesSerialized CPlayerDataChallenges::Serialize() const
{
    CPlayerDataChallengesSerialized record;
    record.DailyChallenges.reserve(dailyChallenges.size());
    for (const CDailyChallenge& challenge : dailyChallenges)
        record.DailyChallenges.push_back(challenge.Serialize());
    record.NextReset = nextReset;
    return record;
}

void CPlayerDataChallenges::Deserialize(const CPlayerDataChallengesSerialized& record)
{
    dailyChallenges.clear();
    for (const SDailyChallengeSerialized& stored : record.DailyChallenges)
        dailyChallenges.emplace_back(stored);
    nextReset = record.NextReset;
}
}  // namespace Pexora
