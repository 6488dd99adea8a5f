#pragma once

#include <cstdint>
#include <string>

namespace VelmoEngine
{
enum class EBundleLoadResult : int32_t
{
    None = 0,
    Running = 1,
    Downloaded = 2,
    Done = 3,
    NetworkError = 4,
    FileDontExist = 5,
    InvalidBundle = 6,
    Aborted = 7,
    UnpackFailed = 8,
};

// The result's name as the logs show it ("NetworkError").
std::string BundleLoadResultName(EBundleLoadResult result);

// Where a loaded item is kept.
enum class EBundleCacheType : int32_t
{
    None = 0,  // not kept
    TemporaryCache = 1,
    Persistent = 2,
};

// The name of one asset inside its bundle.
struct SBundleObject
{
    std::string fileName;

    const std::string& FileName() const { return fileName; }
    static SBundleObject CrateFromAssetName(std::string pAssetName) { return {std::move(pAssetName)}; }
};

// The address of one item: which bundle and which asset in it.
struct SBundleLink
{
    int BundleId = 0;
    SBundleObject Object;
};
}  // namespace VelmoEngine
