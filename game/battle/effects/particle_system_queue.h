#pragma once

#include "game/battle/pools/data_queue.h"

namespace Pexora
{
class CParticleSystem;

// The pool of one arena effect kind.
using CParticleSystemQueue = CDataQueue<CParticleSystem>;
}  // namespace Pexora
