/*
 * Forwards text reads to the platform's resource files, which the header need not include.
 */
#include "engine/foundation/bundles/asset_loader.h"

#include "platform/files/resource_files.h"

namespace VelmoEngine
{
std::optional<std::string> CAssetLoader::ReadText(const std::string& path)
{
    return Platform::CResourceFiles::ReadText(path);
}
}  // namespace VelmoEngine
