#include "engine/foundation/pools/return_to_pool_after_time.h"

#include "engine/foundation/pools/pool_id_base.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
void CReturnToPoolAfterTime::Init()
{
    m_destroyTime = World().Clock().Time() + destroyDelay;
}

void CReturnToPoolAfterTime::OnPoolInit()
{
    m_poolId = Object().GetComponentInParent<CPoolIdBase>();
}

void CReturnToPoolAfterTime::Tick()
{
    if (World().Clock().Time() > m_destroyTime)
        DestroyObject();
}

void CReturnToPoolAfterTime::DestroyObject()
{
    // Fires once; the return enables it again for the next time out of the pool.
    SetEnabled(false);
    if (m_poolId == nullptr)
    {
        Platform::CLog::Error("CReturnToPoolAfterTime: no pool id above this object", &Object());
        return;
    }
    m_poolId->ReturnToPool(returnToParent);
}
}  // namespace VelmoEngine
