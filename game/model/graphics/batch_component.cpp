/*
 * Sorts the renderers found under a component's object into two lists by their shadow casting
 * mode.
 */
#include "game/model/graphics/batch_component.h"

#include "platform/object/object.h"
#include "platform/render3d/renderer.h"

namespace Pexora
{
void CBatchComponent::Init()
{
    std::vector<Platform::CRenderer*> renderers;
    Object().GetComponentsInChildren(renderers, true);
    // Clearing first lets a repeated Init replace the lists instead of adding duplicates.
    meshRenderers.clear();
    shadowRenderers.clear();
    for (Platform::CRenderer* renderer : renderers)
    {
        if (renderer->ShadowCastingMode() == Platform::EShadowCastingMode::ShadowsOnly)
            shadowRenderers.push_back(renderer);
        else
            meshRenderers.push_back(renderer);
    }
}
}  // namespace Pexora
