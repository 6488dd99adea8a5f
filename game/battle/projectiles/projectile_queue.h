#pragma once

#include "game/battle/pools/data_queue.h"

namespace Pexora
{
class CProjectile;

// The pool of one projectile kind.
using CProjectileQueue = CDataQueue<CProjectile>;
}  // namespace Pexora
