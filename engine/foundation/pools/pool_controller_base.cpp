/*
 * Routes a returned object to the pool registered under its id, logging and dropping a null object
 * or an unknown id.
 */
#include "engine/foundation/pools/pool_controller_base.h"

#include "engine/foundation/pools/pool_id_base.h"
#include "platform/core/log.h"

namespace VelmoEngine
{
void CPoolControllerBase::Return(CPoolIdBase* poolId, bool returnToPoolHolderParent)
{
    if (poolId == nullptr)
    {
        Platform::CLog::Error("Objekt který ničím nemá komponentu poolu", &Object());
        return;
    }
    // Uses find because operator[] would create an empty pool for an unknown id.
    const auto pool = m_poolDatabase.find(poolId->GetId());
    if (pool == m_poolDatabase.end())
    {
        Platform::CLog::Error("Objekt není napoolovaný", &poolId->Object());
        return;
    }
    pool->second.Return(poolId, returnToPoolHolderParent);
}
}  // namespace VelmoEngine
