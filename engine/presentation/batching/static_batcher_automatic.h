#pragma once

#include <cstdint>
#include <vector>

#include "engine/presentation/batching/static_batcher_base.h"

namespace VelmoEngine
{
// How an automatic batcher split its objects into batches. Stored by designers' tools as 0 and 1.
enum class EDivisionMode : int32_t
{
    Binary = 0,
    Weighted = 1,
};

// One batch of an automatic batcher.
struct CBatcherData
{
    std::vector<Platform::CHandle<Platform::CObject>> gameObjects;
};

// Merges batches that a designer tool split beforehand, one static batch per entry.
class CStaticBatcherAutomatic : public CStaticBatcherBase
{
public:
    void Bake() override;
    const std::vector<CBatcherData>& BatcherData() const { return batcherData; }
    size_t BatcherDataCount() const { return batcherData.size(); }

    EDivisionMode divisionMode = EDivisionMode::Binary;
    std::vector<CBatcherData> batcherData;
};
}  // namespace VelmoEngine
