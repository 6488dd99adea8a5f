/*
 * Keeps handles to the renderers drawn together and counts those that still resolve; a destroyed
 * renderer's handle stays stored until the next Combine but is not counted.
 */
#include "game/battle/arena/static_batch.h"

#include <algorithm>

#include "platform/render3d/renderer.h"

namespace Pexora
{
void CStaticBatch::Combine(std::span<Platform::CRenderer* const> combined)
{
    renderers.assign(combined.begin(), combined.end());
}

size_t CStaticBatch::Count() const
{
    return static_cast<size_t>(std::count_if(renderers.begin(), renderers.end(),
                                             [](const auto& renderer) { return renderer.Get() != nullptr; }));
}
}  // namespace Pexora
