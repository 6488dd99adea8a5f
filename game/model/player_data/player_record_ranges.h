#pragma once

#include <cstdint>
#include <vector>

#include "game/model/player_data/player_data_serialized.h"

namespace Pexora
{
class CResources;

// Brings every value of a stored player record into the range the game works with, so that a damaged or
// edited save cannot start the game with a negative purse, a level of 0, an index past its table or a
// timer years ahead. Each field that had to change is logged once, by name and new value only: the
// record's own text never reaches the log.
class CPlayerRecordRanges
{
public:
    // Times and days further ahead of now than this are taken as now. [Units: days]
    static constexpr int64_t kFutureToleranceDays = 7;

    // now: whole UTC seconds, today: whole UTC days, both counted from 0001-01-01. Answers the player's
    // units whose place lay off the board and the drawer: they leave the record, and the caller places
    // them anew, so a bad place never costs the player a unit.
    [[nodiscard]] static std::vector<EUnit> Apply(CPlayerDataSerialized& record, const CResources& resources,
                                                  int64_t now, int64_t today);
};
}  // namespace Pexora
