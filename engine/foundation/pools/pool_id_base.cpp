/*
 * Collects the IPoolable components below a pooled object in Init and forwards pool events to that
 * stored list, so components added later hear nothing until Init runs again.
 */
#include "engine/foundation/pools/pool_id_base.h"

#include "engine/foundation/pools/pool_controller_base.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
void CPoolIdBase::OnBegin()
{
    // Init may have been called before begin; the flag avoids a second OnPoolInit.
    if (!m_isInited)
        Init();
}

void CPoolIdBase::Init()
{
    m_poolables.clear();
    Object().GetComponentsInChildren<IPoolable>(m_poolables, true);
    for (IPoolable* poolable : m_poolables)
        poolable->OnPoolInit();
    m_isInited = true;
}

void CPoolIdBase::OnReturnToPool()
{
    for (IPoolable* poolable : m_poolables)
        poolable->OnReturnToPool();
}

void CPoolIdBase::OnGetFromPool()
{
    for (IPoolable* poolable : m_poolables)
        poolable->OnGetFromPool();
}

void CPoolIdBase::ReturnToPool(bool returnToParent)
{
    if (CPoolControllerBase* controller = GetPoolController())
        controller->Return(this, returnToParent);
}
}  // namespace VelmoEngine
