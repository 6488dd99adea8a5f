/*
 * Hands the stored object list to the base class to be merged as one set, after an error and early
 * return when the list is empty.
 */
#include "engine/presentation/batching/static_batcher.h"

#include "platform/core/log.h"

namespace VelmoEngine
{
void CStaticBatcher::Bake()
{
    if (objects.empty())
    {
        Platform::CLog::Error(
            "Nejsou data pro static batching. (Nutne nacist scenu a stisknout button REFRESH ALL)",
            &Object());
        return;
    }
    Combine(objects);
}

void CStaticBatcher::AddObjects(const std::vector<Platform::CObject*>& newObjects)
{
    // Duplicates are not filtered: an object added twice is also passed to the combiner twice.
    objects.insert(objects.end(), newObjects.begin(), newObjects.end());
}

bool CStaticBatcher::ClearNulls()
{
    return std::erase_if(objects,
                         [](const Platform::CHandle<Platform::CObject>& object) { return !object; }) > 0;
}
}  // namespace VelmoEngine
