#pragma once

#include "game/battle/pools/data_queue.h"

namespace Pexora
{
class CUnitBase;

// The pool of one unit kind.
class CUnitQueue : public CDataQueue<CUnitBase>
{
public:
    explicit CUnitQueue(size_t size) : CDataQueue(size) {}
};
}  // namespace Pexora
