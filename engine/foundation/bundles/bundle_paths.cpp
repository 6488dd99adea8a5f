/*
 * Builds the bundle folders as plain strings from the resource root, with a process-wide override
 * that redirects the streaming assets path but leaves the assets path alone.
 */
#include "engine/foundation/bundles/bundle_paths.h"

#include "platform/files/resource_files.h"

namespace VelmoEngine
{
namespace
{
std::string& StreamingAssetsOverride()
{
    // A function-local static is built on first use, so even a call made during another file's
    // static initialisation finds a constructed string.
    static std::string folder;
    return folder;
}

// The folder the application's data ships in.
std::string ApplicationDataFolder()
{
    return Platform::CResourceFiles::GetRoot().string();
}

std::string StreamingAssetsFolder()
{
    const std::string& folder = StreamingAssetsOverride();
    return folder.empty() ? ApplicationDataFolder() : folder;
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
