#pragma once

#include <string>

namespace VelmoEngine
{
// Where bundles live. The package's streaming assets are the resources folder, so shipped
// bundles sit in resources/AssetBundles/Android.
class CAssetBundlePaths
{
public:
    static constexpr const char* PlatformName = "Android";

    static std::string StreamingAssetsBundlePath();
    static std::string AssetsBundlePath();

    // Tests and tools point the streaming assets elsewhere; empty restores the resources folder.
    static void SetStreamingAssetsFolder(std::string folder);
};
}  // namespace VelmoEngine
