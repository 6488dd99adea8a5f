#pragma once

#include <cstdint>

#include "game/model/config/enum_table.h"

namespace Pexora
{
// None: never loaded; Disabled: hidden.
#define PEXORA_EADSBANNERSTATE(X) X(None, 0) X(Loading, 1) X(Active, 2) X(Disabled, 3)
PEXORA_ENUM(EAdsBannerState, int32_t, PEXORA_EADSBANNERSTATE)
}  // namespace Pexora
