#pragma once

#include <vector>

#include "engine/presentation/batching/static_batcher_base.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
// The static batchers of one scene, initialised together.
class CStaticBatcherScene : public Platform::CComponent
{
public:
    void Init();
    // Reports every missing batcher.
    void Validate();

    std::vector<Platform::CHandle<CStaticBatcherBase>> staticBatchers;

private:
    void LogMissing();
};
}  // namespace VelmoEngine
