#pragma once

#include <unordered_map>

#include "engine/foundation/core/utils.h"
#include "engine/foundation/pools/resources_pool.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
class CPoolIdBase;

// Owner of the id-keyed pools: takes pooled objects back into the pool of their id. Derived
// controllers fill the pools.
class CPoolControllerBase : public Platform::CComponent
{
public:
    using PoolDatabase =
        std::unordered_map<int, CResourcesPool, CUtils::IntDictionaryComparer, CUtils::IntDictionaryComparer>;

    void Return(CPoolIdBase* poolId, bool returnToPoolHolderParent);

    PoolDatabase& Pools() { return m_poolDatabase; }

private:
    PoolDatabase m_poolDatabase;
};
}  // namespace VelmoEngine
