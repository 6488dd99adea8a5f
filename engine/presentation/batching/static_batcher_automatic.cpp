/*
 * Merges each prepared batch with its own Combine call, so objects from different entries are not
 * handed to the combiner together.
 */
#include "engine/presentation/batching/static_batcher_automatic.h"

#include "platform/core/log.h"

namespace VelmoEngine
{
void CStaticBatcherAutomatic::Bake()
{
    if (batcherData.empty())
    {
        Platform::CLog::Error("Autamoatic static batcher je prázdný!", &Object());
        return;
    }
    for (const CBatcherData& batch : batcherData)
        Combine(batch.gameObjects);
}
}  // namespace VelmoEngine
