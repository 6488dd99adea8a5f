#pragma once

#include <cstdint>

#include "game/model/config/enum_table.h"

namespace Pexora
{
// The animations of the unit art contract.
#define PEXORA_EUNITANIMATION(X) X(None, 0) X(Idle, 1) X(Move, 2) X(Attack, 3) X(Death, 4) X(SpecialAttack, 5)
PEXORA_ENUM(EUnitAnimation, int32_t, PEXORA_EUNITANIMATION)
}  // namespace Pexora
