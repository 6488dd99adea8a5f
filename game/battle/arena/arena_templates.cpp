/*
 * Registers builders for the board cell and for the tiles and outskirts of six arenas, and keeps a
 * catalogue of the tiles. One pass fills the template registry and the catalogue from the same
 * path, kind and index, so a catalogue entry agrees with the template registered under its path.
 * The catalogue is empty until RegisterArenaTemplates has run, and a lookup before that gives
 * null.
 */
#include "game/battle/arena/arena_templates.h"

#include <string>
#include <vector>

#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/battle/board/arena_outskirt.h"
#include "game/battle/board/arena_part.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/enum_table.h"
#include "game/model/graphics/batch_component.h"
#include "platform/object/object.h"
#include "platform/object/templates.h"
#include "platform/object/world.h"
#include "platform/render3d/mesh_renderer.h"
#include "platform/render3d/placeholder_art.h"

namespace Pexora
{
namespace
{
constexpr EArena kArenas[] = {EArena::Garden,      EArena::City,    EArena::Sewer,
                              EArena::Excavations, EArena::Pyramid, EArena::LavaLand};

struct STileTemplate
{
    const char* Name;
    EArenaPart Type;
    int Variant;  // which look of its kind
};

// In the order of each arena's tile list, which gives the ids.
constexpr STileTemplate kTiles[] = {
    {"Wall_01", EArenaPart::Wall, 0},     {"Wall_02", EArenaPart::Wall, 1},
    {"Corner_01", EArenaPart::Corner, 0}, {"Ground_01", EArenaPart::Ground, 0},
    {"Ground_02", EArenaPart::Ground, 1}, {"Ground_03", EArenaPart::Ground, 2},
};

// Created on first use, so it does not depend on the order in which other files' statics are set
// up.
std::vector<SArenaPartInfo>& Catalogue()
{
    static std::vector<SArenaPartInfo> catalogue;
    return catalogue;
}

// The game's enumerations and the art's carry the same values.
Platform::EArtArena ArtArena(EArena arena)
{
    return static_cast<Platform::EArtArena>(arena);
}

void BuildCell(Platform::CObject& object)
{
    CArenaGridElement* cell = object.AddComponent<CArenaGridElement>();
    const Platform::SCellArt art = Platform::CPlaceholderArt::DressCell(object);
    cell->graphicsBase = art.Plate;
    cell->graphicsSelected = art.Selected;
    cell->graphicsMerge = art.Merge;
}

void BuildTile(Platform::CObject& object, EArena arena, const STileTemplate& tile, int index)
{
    CArenaPart* part = object.AddComponent<CArenaPart>();
    part->type = tile.Type;
    part->RefreshId(index);
    object.AddComponent<CBatchComponent>();
    Platform::CPlaceholderArt::DressTile(object, ArtArena(arena), static_cast<Platform::EArtTile>(tile.Type),
                                         tile.Variant);
}

void BuildOutskirt(Platform::CObject& object, EArena arena)
{
    object.AddComponent<CArenaOutskirt>();
    Platform::CObject& scenery = object.World().CreateObject("Scenery", &object);
    scenery.AddComponent<CBatchComponent>();
    Platform::CPlaceholderArt::DressOutskirt(scenery, ArtArena(arena));
}
}  // namespace

void RegisterArenaTemplates()
{
    Platform::CTemplateRegistry::Register(CArenaGrid::kCellTemplate, BuildCell);
    std::vector<SArenaPartInfo>& catalogue = Catalogue();
    // Without this a second call would list each tile twice. Clearing also invalidates the
    // pointers that FindArenaPartTemplate returned earlier.
    catalogue.clear();
    for (const EArena arena : kArenas)
    {
        const std::string folder = "Arenas/" + EnumName(arena) + "/";
        for (int index = 0; index < static_cast<int>(std::size(kTiles)); ++index)
        {
            // The index counts through the whole list and not per kind: Corner_01 gets 2 and
            // Ground_01 gets 3, though both are variant 0.
            const STileTemplate& tile = kTiles[index];
            const std::string path = folder + tile.Name;
            // The tile can be captured by reference because kTiles is static; arena and index are
            // copied, since they are gone when the builder runs.
            Platform::CTemplateRegistry::Register(path, [arena, &tile, index](Platform::CObject& object)
                                                  { BuildTile(object, arena, tile, index); });
            catalogue.push_back(SArenaPartInfo{tile.Type, path, CArenaPart::MakeId(tile.Type, index)});
        }
        Platform::CTemplateRegistry::Register(
            folder + "Outskirt", [arena](Platform::CObject& object) { BuildOutskirt(object, arena); });
    }
}

const SArenaPartInfo* FindArenaPartTemplate(std::string_view path)
{
    // An exact match over 36 entries, six tiles for each of six arenas. The cell and the outskirts
    // are not in the catalogue, so their paths give null.
    for (const SArenaPartInfo& info : Catalogue())
        if (info.Part == path)
            return &info;
    return nullptr;
}
}  // namespace Pexora
