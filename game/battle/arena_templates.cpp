/*
 * Registers builder functions for the board cell, the tiles and the outskirts, and keeps a
 * catalogue of the tiles. Registration only stores the builders; the objects are put together when
 * a template is instantiated. The catalogue lets the arena generator turn a path from an arena's
 * config into a tile kind and id before it creates anything. RegisterArenaTemplates must run
 * before the first lookup, which would otherwise find an empty list.
 */
#include "game/battle/arena_templates.h"

#include <string>
#include <vector>

#include "game/battle/arena_grid.h"
#include "game/battle/arena_grid_element.h"
#include "game/battle/arena_outskirt.h"
#include "game/battle/arena_part.h"
#include "game/battle/batch_component.h"
#include "platform/object/object.h"
#include "platform/object/templates.h"
#include "platform/object/world.h"
#include "platform/render3d/renderer.h"

namespace Pexora
{
namespace
{
constexpr const char* kArenaNames[] = {"Garden", "City", "Sewer", "Excavations", "Pyramid", "LavaLand"};

struct STileTemplate
{
    const char* Name;
    EArenaPart Type;
};

// In the order of each arena's tile list, which gives the ids.
constexpr STileTemplate kTiles[] = {
    {"Wall_01", EArenaPart::Wall},     {"Wall_02", EArenaPart::Wall},     {"Corner_01", EArenaPart::Corner},
    {"Ground_01", EArenaPart::Ground}, {"Ground_02", EArenaPart::Ground}, {"Ground_03", EArenaPart::Ground},
};

// A function-local static is built on first use, so it does not depend on the initialization order
// of other source files.
std::vector<SArenaPartInfo>& Catalogue()
{
    static std::vector<SArenaPartInfo> catalogue;
    return catalogue;
}

Platform::CRenderer& AddRenderer(Platform::CObject& parent, const char* name,
                                 Platform::EShadowCastingMode mode)
{
    Platform::CRenderer* renderer =
        parent.World().CreateObject(name, &parent).AddComponent<Platform::CRenderer>();
    renderer->SetShadowCastingMode(mode);
    renderer->AddMaterial(name);
    return *renderer;
}

// The cell keeps pointers to its three renderers, which live on child objects of its own.
void BuildCell(Platform::CObject& object)
{
    CArenaGridElement* cell = object.AddComponent<CArenaGridElement>();
    cell->graphicsBase = &AddRenderer(object, "Plate", Platform::EShadowCastingMode::None);
    cell->graphicsSelected = &AddRenderer(object, "Selected", Platform::EShadowCastingMode::None);
    cell->graphicsMerge = &AddRenderer(object, "Merge", Platform::EShadowCastingMode::None);
}

// The index is the tile's place in the whole tile list, not within its kind: the first ground tile
// has 3. The id made from it has to match the one in the catalogue, because the generator compares
// catalogue ids with those of placed parts.
void BuildTile(Platform::CObject& object, EArenaPart type, int index)
{
    CArenaPart* part = object.AddComponent<CArenaPart>();
    part->type = type;
    part->RefreshId(index);
    object.AddComponent<CBatchComponent>();
    AddRenderer(object, "Mesh", Platform::EShadowCastingMode::On);
    if (type != EArenaPart::Ground)
        AddRenderer(object, "Shadow", Platform::EShadowCastingMode::ShadowsOnly);
}

void BuildOutskirt(Platform::CObject& object)
{
    object.AddComponent<CArenaOutskirt>();
    for (const char* name : {"Scenery", "Props"})
    {
        Platform::CObject& group = object.World().CreateObject(name, &object);
        group.AddComponent<CBatchComponent>();
        AddRenderer(group, "Mesh", Platform::EShadowCastingMode::On);
        AddRenderer(group, "Shadow", Platform::EShadowCastingMode::ShadowsOnly);
    }
}
}  // namespace

void RegisterArenaTemplates()
{
    Platform::CTemplateRegistry::Register(CArenaGrid::kCellTemplate, BuildCell);
    std::vector<SArenaPartInfo>& catalogue = Catalogue();
    // Emptied first so that registering again does not list each tile twice. Pointers returned
    // earlier by FindArenaPartTemplate become invalid here.
    catalogue.clear();
    for (const char* arena : kArenaNames)
    {
        const std::string folder = std::string("Arenas/") + arena + "/";
        for (int index = 0; index < static_cast<int>(std::size(kTiles)); ++index)
        {
            const STileTemplate& tile = kTiles[index];
            const std::string path = folder + tile.Name;
            // Type and index are captured by value because the builder runs long after this loop
            // has ended.
            Platform::CTemplateRegistry::Register(path, [type = tile.Type, index](Platform::CObject& object)
                                                  { BuildTile(object, type, index); });
            catalogue.push_back(SArenaPartInfo{tile.Type, path, CArenaPart::MakeId(tile.Type, index)});
        }
        Platform::CTemplateRegistry::Register(folder + "Outskirt", BuildOutskirt);
    }
}

// Compares the full path, such as "Arenas/Garden/Wall_01". Outskirts are registered but not
// catalogued, so their paths give null.
const SArenaPartInfo* FindArenaPartTemplate(std::string_view path)
{
    for (const SArenaPartInfo& info : Catalogue())
        if (info.Part == path)
            return &info;
    return nullptr;
}
}  // namespace Pexora
