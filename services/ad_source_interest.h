#pragma once

#include <cstdint>

#include "game/model/config/enum_table.h"

namespace Pexora
{
// Why an interstitial is played.
#define PEXORA_EADSOURCEINTEREST(X) X(None, 0) X(LoseBattle, 1) X(NotReadyRewarded, 2)
PEXORA_ENUM(EAdSourceInterest, int32_t, PEXORA_EADSOURCEINTEREST)
}  // namespace Pexora
