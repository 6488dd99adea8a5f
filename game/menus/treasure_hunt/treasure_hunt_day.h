#pragma once

#include <cstdint>

#include "game/model/systems/time.h"

namespace Pexora
{
// The day the chain belongs to: a local day, so the chain starts again at the local midnight its countdown
// shows.
inline int64_t TreasureHuntToday()
{
    const int64_t local = CTime::GetTimeLocal();
    return local / CTime::kSecondsPerDay - (local % CTime::kSecondsPerDay < 0 ? 1 : 0);
}
}  // namespace Pexora
