/*
 * Builds the world map's row of dioramas and merges their static renderers. Init leads to
 * GenerateWorlds, which looks up each arena's config, instantiates its template under this object
 * and initialises it. Batch runs last, when the dioramas already stand in their places, and skips
 * the empty slots.
 */
#include "game/model/world/world_generator.h"

#include "engine/presentation/batching/static_batch_combiner.h"
#include "game/model/config/resources.h"
#include "game/model/graphics/batch_component.h"
#include "game/model/world/world.h"
#include "game/model/world/world_graphics.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/render3d/renderer.h"

namespace Pexora
{
namespace
{
constexpr size_t kShadowObjectsCapacity = 100;
}  // namespace

void CWorldGenerator::Init(CWorld& owner)
{
    // The base stores the owner through which GenerateWorlds reaches the resources, so it has to
    // run first.
    CWorldComponent::Init(owner);
    GenerateWorlds();
}

void CWorldGenerator::GenerateWorlds()
{
    const auto arenas = EnumEntries<EArena>();
    // None has an entry but no slot, hence the minus one. The list gets its full size even when
    // there are no resources to build from.
    worlds.assign(arenas.size() - 1, nullptr);
    const CResources* resources = world->Context().Resources;
    if (resources == nullptr)
        return;
    size_t slot = 0;
    for (const SEnumEntry<EArena>& entry : arenas)
    {
        if (entry.Value == EArena::None)
            continue;
        // The slot is claimed before the checks below, so an arena without a config or template
        // leaves a null and those after it keep their index.
        CWorldGraphics*& graphics = worlds[slot++];
        const CConfigWorld* config = resources->Worlds().GetConfig(entry.Value);
        if (config == nullptr)
            continue;
        graphics = World().InstantiateWith<CWorldGraphics>(config->WorldGraphics(), &Object());
        if (graphics == nullptr)
        {
            Platform::CLog::Error(
                Platform::Format("World graphics {0} of {1} not found", config->WorldGraphics(), entry.Name));
            continue;
        }
        graphics->Init(entry.Value);
    }
    Batch();
}

void CWorldGenerator::Batch()
{
    VelmoEngine::IStaticBatchCombiner& combiner = VelmoEngine::CStaticBatchCombiner::Current();
    std::vector<Platform::CObject*> shadows;
    shadows.reserve(kShadowObjectsCapacity);
    std::vector<Platform::CObject*> meshes;
    for (const CWorldGraphics* graphics : worlds)
    {
        if (graphics == nullptr)
            continue;
        // The mesh list restarts for each diorama, which keeps their batches apart, while the
        // shadows gather across the whole row for one final merge.
        meshes.clear();
        meshes.reserve(graphics->BatchComponents().size());
        for (const CBatchComponent* batch : graphics->BatchComponents())
        {
            if (batch->type != EBatchType::Static)
                continue;
            for (const Platform::CRenderer* renderer : batch->MeshRenderers())
                meshes.push_back(&renderer->Object());
            for (const Platform::CRenderer* renderer : batch->ShadowRenderers())
                shadows.push_back(&renderer->Object());
        }
        combiner.Combine(meshes, Object());
    }
    combiner.Combine(shadows, Object());
}
}  // namespace Pexora
