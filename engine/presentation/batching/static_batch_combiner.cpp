/*
 * Sends static batching through one swappable pointer that starts at a stateless combiner
 * forwarding to the platform. Install maps null to that default, so Current can always dereference
 * the pointer. Nothing here owns an installed combiner, so it must stay alive until it is
 * replaced.
 */
#include "engine/presentation/batching/static_batch_combiner.h"

#include "platform/render3d/static_batch.h"

namespace VelmoEngine
{
namespace
{
class CRendererStaticBatchCombiner final : public IStaticBatchCombiner
{
public:
    void Combine(std::span<Platform::CObject* const> objects, Platform::CObject& root) override
    {
        Platform::CStaticBatching::Combine(objects, &root);
    }
};

CRendererStaticBatchCombiner g_rendererCombiner;
IStaticBatchCombiner* g_combiner = &g_rendererCombiner;
}  // namespace

IStaticBatchCombiner& CStaticBatchCombiner::Current()
{
    return *g_combiner;
}

void CStaticBatchCombiner::Install(IStaticBatchCombiner* combiner)
{
    g_combiner = combiner != nullptr ? combiner : &g_rendererCombiner;
}
}  // namespace VelmoEngine
