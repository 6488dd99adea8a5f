#pragma once

#include "game/battle/pools/data_queue.h"

namespace Pexora
{
class CUnitBase;

// The pool of one unit kind.
using CUnitQueue = CDataQueue<CUnitBase>;
}  // namespace Pexora
