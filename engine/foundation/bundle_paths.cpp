/*
 * Builds the two platform-specific bundle folders. Only the streaming one follows
 * SetStreamingAssetsFolder; the other always starts from the built-in resources folder.
 */
#include "engine/foundation/bundle_paths.h"

namespace VelmoEngine
{
namespace
{
// One function-local static shared by setter and reader, constructed on first use. Empty means no
// override, so setting an empty folder restores the default.
std::string& StreamingAssetsOverride()
{
    static std::string folder;
    return folder;
}

std::string StreamingAssetsFolder()
{
    const std::string& folder = StreamingAssetsOverride();
    return folder.empty() ? std::string(PEXORA_RESOURCES_DIR) : folder;
}

// The folder the application's data ships in.
std::string ApplicationDataFolder()
{
    return PEXORA_RESOURCES_DIR;
}
}  // namespace

std::string CAssetBundlePaths::StreamingAssetsBundlePath()
{
    return StreamingAssetsFolder() + "/AssetBundles/" + PlatformName;
}

std::string CAssetBundlePaths::AssetsBundlePath()
{
    return ApplicationDataFolder() + "/../AssetBundles/" + PlatformName;
}

void CAssetBundlePaths::SetStreamingAssetsFolder(std::string folder)
{
    StreamingAssetsOverride() = std::move(folder);
}
}  // namespace VelmoEngine
