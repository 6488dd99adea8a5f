#pragma once

#include <vector>

#include "engine/presentation/batching/static_batcher_base.h"

namespace VelmoEngine
{
// Merges one designer-made list of objects into static batches.
class CStaticBatcher : public CStaticBatcherBase
{
public:
    void Bake() override;
    virtual void AddObjects(const std::vector<Platform::CObject*>& newObjects);
    // Drops the entries whose objects were destroyed; true when there were any.
    bool ClearNulls();

    int vertsCount = 0;
    std::vector<Platform::CHandle<Platform::CObject>> objects;
    bool ignoreDeactivateObject = false;
};
}  // namespace VelmoEngine
