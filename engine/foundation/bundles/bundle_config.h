#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/foundation/bundles/bundle_hash.h"
#include "engine/foundation/config/config.h"

namespace VelmoEngine
{
// One bundle of the game: its file, version and direct dependencies. Concrete configs name the
// bundle server, the version folder and the id.
class CAssetBundleBase : public CConfigAsset
{
public:
    bool isLocalBundleOnAndroid = false;  // shipped inside the package
    bool isLocalBundleOnIOs = false;
    std::string filename;
    uint32_t crc = 0;            // 0: the file's own CRC is still checked, but against nothing else
    std::string currentHash128;  // 32 hexadecimal digits
    int64_t sizeInKb = 0;
    // Direct dependencies only; the configs are assets that outlive the manager.
    std::vector<const CAssetBundleBase*> dependencies;

    virtual std::string bundleServerUrl() const = 0;
    virtual std::string gameVersion() const = 0;
    virtual int Id() const = 0;

    bool IsLocalBundle() const { return isLocalBundleOnAndroid; }
    std::optional<SHash128> Hash128() const { return SHash128::Parse(currentHash128); }
    // sizeInKb / 1000 to one decimal, halves to even.
    double CachedSizeInMb() const;
    std::string fullBundlePath() const;
    std::string StreamingAssetsPath() const;
    // bundleServerUrl/gameVersion/Android/filename, made once.
    const std::string& DownloadPath() const;

private:
    mutable std::string downloadPath;
};

// A bundle that holds scenes.
class CSceneAssetBundleBase : public CAssetBundleBase
{
public:
    std::vector<std::string> containingScenes;
    const CAssetBundleBase* linkedBundle = nullptr;

    // The first contained scene; nothing when the bundle lists none.
    std::optional<std::string> RootSceneName() const;
    bool ContainsScene(const std::string& pName) const;
};
}  // namespace VelmoEngine
