/*
 * Finds the batchers of a world and runs their Init, which by default bakes. Bakes end in Combine,
 * which turns handles into live pointers and passes them to the installed combiner with this
 * object as the root.
 */
#include "engine/presentation/batching/static_batcher_base.h"

#include "engine/presentation/batching/static_batch_combiner.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
void CStaticBatcherBase::InitAll(Platform::CWorld& world)
{
    std::vector<CStaticBatcherBase*> batchers;
    world.FindObjectsOfType(batchers);
    for (CStaticBatcherBase* batcher : batchers)
        batcher->Init();
}

bool CStaticBatcherBase::IsMeshForBake(const Platform::CComponent& filter) const
{
    return filter.Object().Tag() != TAG;
}

void CStaticBatcherBase::Combine(std::span<const Platform::CHandle<Platform::CObject>> objects)
{
    // The buffer is a member, so it must be emptied before each batch or the previous batch's
    // objects would be merged again.
    combined.clear();
    for (const Platform::CHandle<Platform::CObject>& object : objects)
        if (Platform::CObject* live = object.Get())
            combined.push_back(live);
    CStaticBatchCombiner::Current().Combine(combined, Object());
}
}  // namespace VelmoEngine
