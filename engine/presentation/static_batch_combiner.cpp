/*
 * Keeps one replaceable combiner, with a do-nothing default so that callers need no null check.
 */
#include "engine/presentation/static_batch_combiner.h"

namespace VelmoEngine
{
namespace
{
class CNoStaticBatchCombiner final : public IStaticBatchCombiner
{
public:
    void Combine(std::span<Platform::CObject* const> /*objects*/, Platform::CObject& /*root*/) override {}
};

CNoStaticBatchCombiner g_noCombiner;
IStaticBatchCombiner* g_combiner = &g_noCombiner;
}  // namespace

IStaticBatchCombiner& CStaticBatchCombiner::Current()
{
    return *g_combiner;
}

void CStaticBatchCombiner::Install(IStaticBatchCombiner* combiner)
{
    // Null brings the default back. The pointer is not owned, so the combiner must outlive its
    // installation.
    g_combiner = combiner != nullptr ? combiner : &g_noCombiner;
}
}  // namespace VelmoEngine
