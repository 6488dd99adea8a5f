/*
 * Registers a builder for each world map template under its path. A built object gets a
 * CWorldGraphics and a CWorldDiorama with the diorama's name; its arena stays None and its place
 * unset until CWorldGraphics::Init is called.
 */
#include "game/model/world_templates.h"

#include <string>

#include "game/model/world_diorama.h"
#include "game/model/world_graphics.h"
#include "platform/object/object.h"
#include "platform/object/templates.h"

namespace Pexora
{
namespace
{
struct SWorldTemplate
{
    const char* Path;
    const char* Diorama;
};

constexpr SWorldTemplate kWorldTemplates[] = {
    {"World/Garden", "garden"},           {"World/City", "city"},       {"World/Sewer", "sewer"},
    {"World/Excavations", "excavations"}, {"World/Pyramid", "pyramid"}, {"World/LavaLand", "lava land"},
};
}  // namespace

void RegisterWorldTemplates()
{
    for (const SWorldTemplate& entry : kWorldTemplates)
    {
        // Copied into a string that the builder captures by value, so it does not refer to this
        // loop's variables when it runs later.
        const std::string diorama = entry.Diorama;
        Platform::CTemplateRegistry::Register(entry.Path,
                                              [diorama](Platform::CObject& object)
                                              {
                                                  object.AddComponent<CWorldGraphics>();
                                                  object.AddComponent<CWorldDiorama>(diorama);
                                              });
    }
}
}  // namespace Pexora
