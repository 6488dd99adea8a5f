/*
 * Keeps a pool's free objects both as a list in order of return and as a set for a quick duplicate
 * check; AddFreeObject fills both, so they hold the same objects.
 */
#include "engine/foundation/pools/resources_pool.h"

#include <string>

#include "engine/foundation/pools/pool_id_base.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
void CResourcesPool::Return(CPoolIdBase* object, bool returnToPoolHolderParent)
{
    if (object == nullptr)
    {
        const std::string holder = m_parentObject != nullptr ? m_parentObject->Name() : std::string();
        Platform::CLog::Warning("You are trying return null object to " + holder);
        return;
    }
    if (m_freeObjectsSet.contains(object))
    {
        Platform::CLog::Warning(Platform::Format(
            "CResourcesPool: \"{0}\" is in the pool already - returned twice, ignored", object->Name()));
        return;
    }
    // The components hear of the return before SetActive(false) is called.
    object->OnReturnToPool();
    AddFreeObject(object);
    object->Object().SetActive(false);
    object->SetIsActive(false);
    if (returnToPoolHolderParent && m_parentObject != nullptr && object->Object().Parent() != m_parentObject)
        object->Object().SetParent(m_parentObject);
}

void CResourcesPool::AddFreeObject(CPoolIdBase* id)
{
    // The second member is false for an object already in the set, so a direct repeat call does
    // not list it twice.
    if (m_freeObjectsSet.insert(id).second)
        m_freeObjects.push_back(id);
}
}  // namespace VelmoEngine
