#pragma once

#include <cstdint>

#include "game/model/config/enum_table.h"

namespace Pexora
{
// The steps of a store update that analytics reports.
#define PEXORA_EINAPPUPDATESTATE(X) X(None, 0) X(Start, 1) X(Done, 2)
PEXORA_ENUM(EInAppUpdateState, int32_t, PEXORA_EINAPPUPDATESTATE)
}  // namespace Pexora
