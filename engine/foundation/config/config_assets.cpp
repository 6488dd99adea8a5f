/*
 * Fills the engine switches and the version record from JSON. nlohmann::json finds these functions
 * by argument-dependent lookup, so they must stay in the namespace of their types.
 */
#include "engine/foundation/config/config_velmo.h"
#include "engine/foundation/config/config_version.h"

namespace VelmoEngine
{
// Fields missing from the file keep their defaults.
void from_json(const nlohmann::json& j, CConfigVelmo& c)
{
    // The current value is passed as the default, so an absent key leaves the member as it was,
    // even in an object that was already filled. A key whose value has an incompatible type, such
    // as null, throws instead.
    c.NonBundledScenes = j.value("NonBundledScenes", c.NonBundledScenes);
    c.UseBundles = j.value("UseBundles", c.UseBundles);
    c.BundleOfflineMode = j.value("BundleOfflineMode", c.BundleOfflineMode);
    c.AllowBundlePAD = j.value("AllowBundlePAD", c.AllowBundlePAD);
    c.EnableLogs = j.value("EnableLogs", c.EnableLogs);
    c.EnableTestMaterials = j.value("EnableTestMaterials", c.EnableTestMaterials);
    c.AsyncBundleAssetLoadDelay = j.value("AsyncBundleAssetLoadDelay", c.AsyncBundleAssetLoadDelay);
    c.UseResourcesManager = j.value("UseResourcesManager", c.UseResourcesManager);
}

void from_json(const nlohmann::json& j, CConfigVersion& c)
{
    c.bundleId = j.value("bundleId", c.bundleId);
    c.majorVersion = j.value("majorVersion", c.majorVersion);
    c.minorVersion = j.value("minorVersion", c.minorVersion);
    c.androidBundleVersion = j.value("androidBundleVersion", c.androidBundleVersion);
    c.iOsBundleVersion = j.value("iOsBundleVersion", c.iOsBundleVersion);
}
}  // namespace VelmoEngine
