/*
 * Initialises the listed batchers in list order. A null entry is logged and passed over, so one
 * gap does not keep the rest from starting; Validate makes the same check without initialising
 * anything.
 */
#include "engine/presentation/batching/static_batcher_scene.h"

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace VelmoEngine
{
void CStaticBatcherScene::Init()
{
    for (const Platform::CHandle<CStaticBatcherBase>& batcher : staticBatchers)
        if (CStaticBatcherBase* live = batcher.Get())
            live->Init();
        else
            LogMissing();
}

void CStaticBatcherScene::Validate()
{
    for (const Platform::CHandle<CStaticBatcherBase>& batcher : staticBatchers)
        if (!batcher)
            LogMissing();
}

void CStaticBatcherScene::LogMissing()
{
    Platform::CLog::Error(Platform::Format("Na {0} je null batcher", Name()), &Object());
}
}  // namespace VelmoEngine
