#pragma once

#include <span>

namespace Platform
{
class CObject;
}  // namespace Platform

namespace VelmoEngine
{
// The renderer's static batching: merges the meshes of still objects into batches under a root.
class IStaticBatchCombiner
{
public:
    virtual ~IStaticBatchCombiner() = default;
    virtual void Combine(std::span<Platform::CObject* const> objects, Platform::CObject& root) = 0;
};

// The combiner the batchers use: the renderer's static batching unless another one is installed.
class CStaticBatchCombiner
{
public:
    static IStaticBatchCombiner& Current();
    // Null puts back the renderer's.
    static void Install(IStaticBatchCombiner* combiner);
};
}  // namespace VelmoEngine
