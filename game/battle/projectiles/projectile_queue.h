#pragma once

#include "game/battle/pools/data_queue.h"

namespace Pexora
{
class CProjectile;

// The pool of one projectile kind.
class CProjectileQueue : public CDataQueue<CProjectile>
{
public:
    explicit CProjectileQueue(size_t size) : CDataQueue(size) {}
};
}  // namespace Pexora
