/*
 * Reads a whole resource into a string, trying the path as given and then with ".json" added, and
 * answers nullopt when neither opens.
 */
#include "engine/foundation/asset_loader.h"

#include <fstream>
#include <sstream>

namespace VelmoEngine
{
std::optional<std::string> CAssetLoader::ReadText(const std::string& path)
{
    for (const std::string& candidate : {path, path + ".json"})
    {
        // Binary mode keeps line endings as they are stored.
        std::ifstream in(std::string(PEXORA_RESOURCES_DIR) + "/" + candidate, std::ios::binary);
        if (!in)
            continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}
}  // namespace VelmoEngine
