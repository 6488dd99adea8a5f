#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/model/config/config_ids.h"
#include "game/model/player_data/player_data_base.h"
#include "game/model/player_data/player_data_daily_challenge.h"
#include "game/model/player_data/player_data_serialized.h"

namespace Pexora
{
// Today's daily challenges in the order they were drawn, and when the next set is due (UTC seconds).
// The daily-challenges manager drives this section; pointers into DailyChallenges() stay valid until the
// next GenerateNew or Deserialize.
class CPlayerDataChallenges final : public CPlayerDataBase<CPlayerDataChallengesSerialized>
{
public:
    explicit CPlayerDataChallenges(CPlayerData& data) : CPlayerDataBase(data) {}

    std::vector<CDailyChallenge>& DailyChallenges() { return dailyChallenges; }
    const std::vector<CDailyChallenge>& DailyChallenges() const { return dailyChallenges; }
    int64_t NextReset() const { return nextReset; }

    // One fresh challenge per id, in the order given.
    void GenerateNew(std::span<const EDailyChallenge> ids);
    void SetNextTime(int64_t time) { nextReset = time; }

    CPlayerDataChallengesSerialized Serialize() const override;
    void Deserialize(const CPlayerDataChallengesSerialized& record) override;

private:
    std::vector<CDailyChallenge> dailyChallenges;
    int64_t nextReset = 0;
};
}  // namespace Pexora
