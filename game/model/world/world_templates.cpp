/*
 * Registers a builder for each world map template under its path. When a template is built, the
 * builder adds the graphics root and the diorama's name, creates a scenery child with a batch
 * component and placeholder art, and hands the batch components found to the root. CWorldGraphics
 * and the world generator later work from that stored list.
 */
#include "game/model/world/world_templates.h"

#include <string>

#include "game/model/config/config_ids.h"
#include "game/model/graphics/batch_component.h"
#include "game/model/world/world_diorama.h"
#include "game/model/world/world_graphics.h"
#include "platform/object/object.h"
#include "platform/object/templates.h"
#include "platform/object/world.h"
#include "platform/render3d/placeholder_art.h"

namespace Pexora
{
namespace
{
struct SWorldTemplate
{
    const char* Path;
    const char* Diorama;
    EArena Arena;
};

// The paths are the registry keys, so they must match the names by which the world configs ask for
// their graphics.
constexpr SWorldTemplate kWorldTemplates[] = {
    {"World/Garden", "garden", EArena::Garden},    {"World/City", "city", EArena::City},
    {"World/Sewer", "sewer", EArena::Sewer},       {"World/Excavations", "excavations", EArena::Excavations},
    {"World/Pyramid", "pyramid", EArena::Pyramid}, {"World/LavaLand", "lava land", EArena::LavaLand},
};

// The diorama's art is one still piece of scenery, batched by the world generator.
void BuildWorldGraphics(Platform::CObject& object, const std::string& diorama, Platform::EArtArena art)
{
    auto* graphics = object.AddComponent<CWorldGraphics>();
    object.AddComponent<CWorldDiorama>(diorama);
    Platform::CObject& scenery = object.World().CreateObject("Scenery", &object);
    scenery.AddComponent<CBatchComponent>();
    Platform::CPlaceholderArt::DressDiorama(scenery, art);
    // The search starts at the root and has to follow the creation of the scenery, or its batch
    // component would be missing from the stored list and the generator would have nothing to
    // merge.
    Platform::CObject* const roots[] = {&object};
    graphics->SetBatchComponents(CWorldGraphics::ProcessSceneObjects(roots));
}
}  // namespace

void RegisterWorldTemplates()
{
    for (const SWorldTemplate& entry : kWorldTemplates)
    {
        // Captured by value with the art, so the builder holds its own copies after this loop has
        // ended.
        const std::string diorama = entry.Diorama;
        // The placeholder art shares the arena's values.
        const auto art = static_cast<Platform::EArtArena>(entry.Arena);
        Platform::CTemplateRegistry::Register(entry.Path, [diorama, art](Platform::CObject& object)
                                              { BuildWorldGraphics(object, diorama, art); });
    }
}
}  // namespace Pexora
