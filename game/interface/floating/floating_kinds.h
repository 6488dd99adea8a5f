/*
 * Lists the kinds of floating elements as name and number pairs, from which PEXORA_ENUM makes the
 * enums. None is 0 in all three, and the layout binders reject it.
 */
#pragma once

#include <cstdint>

#include "game/model/config/enum_table.h"

namespace Pexora
{
#define PEXORA_EFLOATINGHEALTHTYPE(X) X(None, 0) X(Player, 1) X(Enemy, 2) X(Boss, 3)
PEXORA_ENUM(EFloatingHealthType, int32_t, PEXORA_EFLOATINGHEALTHTYPE)

#define PEXORA_EFLOATINGNUMBERTYPE(X) X(None, 0) X(Damage, 1)
PEXORA_ENUM(EFloatingNumberType, int32_t, PEXORA_EFLOATINGNUMBERTYPE)

#define PEXORA_EFLOATINGTIERTYPE(X) X(None, 0) X(Player, 1)
PEXORA_ENUM(EFloatingTierType, int32_t, PEXORA_EFLOATINGTIERTYPE)
}  // namespace Pexora
