#pragma once

#include "engine/presentation/batching/culling_group_source.h"
#include "engine/presentation/batching/i_have_culling_group.h"

namespace VelmoEngine
{
// One registered owner's sphere and the slot it holds.
struct CCullingGroup
{
    SBoundingSphere boundingSphere;
    int index = 0;
    IIHaveCullingGroup* group = nullptr;
};
}  // namespace VelmoEngine
