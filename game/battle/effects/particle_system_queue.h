#pragma once

#include "game/battle/pools/data_queue.h"

namespace Pexora
{
class CParticleSystem;

// The pool of one arena effect kind.
class CParticleSystemQueue : public CDataQueue<CParticleSystem>
{
public:
    explicit CParticleSystemQueue(size_t size) : CDataQueue(size) {}
};
}  // namespace Pexora
