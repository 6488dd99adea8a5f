/*
 * Derives display size, file paths and download URL from a bundle's configured fields, and answers
 * questions about contained scenes.
 */
#include "engine/foundation/bundles/bundle_config.h"

#include <algorithm>

#include "engine/foundation/bundles/bundle_paths.h"

namespace VelmoEngine
{
// Works on the magnitude and restores the sign last, so negative sizes round symmetrically. 1250
// gives 12 tenths, rest 50: a tie on an even count, so 1.2. 1350 ties on 13 and becomes 1.4; 1251
// is past half and becomes 1.3.
double CAssetBundleBase::CachedSizeInMb() const
{
    // Whole tenths of a megabyte, rounded on the exact integer so that halves go to even.
    constexpr int64_t kKbPerTenth = 100;
    const int64_t magnitude = sizeInKb < 0 ? -sizeInKb : sizeInKb;
    int64_t tenths = magnitude / kKbPerTenth;
    const int64_t rest = magnitude % kKbPerTenth;
    if (rest * 2 > kKbPerTenth || (rest * 2 == kKbPerTenth && tenths % 2 != 0))
        ++tenths;
    return static_cast<double>(sizeInKb < 0 ? -tenths : tenths) / 10.0;
}

std::string CAssetBundleBase::fullBundlePath() const
{
    return CAssetBundlePaths::AssetsBundlePath() + "/" + filename;
}

std::string CAssetBundleBase::StreamingAssetsPath() const
{
    return CAssetBundlePaths::StreamingAssetsBundlePath() + "/" + filename;
}

const std::string& CAssetBundleBase::DownloadPath() const
{
    // Empty doubles as "not built yet". Fields changed after the first call no longer affect the
    // URL.
    if (downloadPath.empty())
        downloadPath =
            bundleServerUrl() + "/" + gameVersion() + "/" + CAssetBundlePaths::PlatformName + "/" + filename;
    return downloadPath;
}

std::optional<std::string> CSceneAssetBundleBase::RootSceneName() const
{
    if (containingScenes.empty())
        return std::nullopt;
    return containingScenes.front();
}

bool CSceneAssetBundleBase::ContainsScene(const std::string& pName) const
{
    return std::find(containingScenes.begin(), containingScenes.end(), pName) != containingScenes.end();
}
}  // namespace VelmoEngine
