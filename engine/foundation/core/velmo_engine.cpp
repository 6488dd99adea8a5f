/*
 * Builds store page addresses by joining a configured prefix with an app identifier. The prefixes
 * and the platform name come from a settings text that StoreLinks reads on first use and shares
 * with the other functions. The shorter GetStoreURL fills in the platform and the application
 * identifier, then hands over to the longer one.
 */
#include "engine/foundation/core/velmo_engine.h"

#include <nlohmann/json.hpp>

#include "engine/foundation/bundles/asset_loader.h"
#include "engine/foundation/config/config_version.h"

namespace VelmoEngine
{
namespace
{
struct SStoreLinks
{
    std::string Android;
    std::string IOS;
    std::string Desktop;
    std::string Platform = "Android";
};

const SStoreLinks& StoreLinks()
{
    // The lambda runs once, at the first call, so later edits to the settings have no effect until
    // the next run.
    static const SStoreLinks links = []
    {
        SStoreLinks l;
        if (auto text = CAssetLoader::ReadText("Settings/StoreLinks"))
        {
            // With exceptions turned off, malformed text yields a discarded value, which fails the
            // object test and leaves the defaults in place.
            const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
            if (j.is_object())
            {
                // A missing key keeps the member's default, so Platform stays "Android" unless the
                // settings name another.
                l.Android = j.value("AndroidPrefix", l.Android);
                l.IOS = j.value("IOSPrefix", l.IOS);
                l.Desktop = j.value("DesktopPrefix", l.Desktop);
                l.Platform = j.value("Platform", l.Platform);
            }
        }
        return l;
    }();
    return links;
}
}  // namespace

EStorePlatform CVelmoEngine::StorePlatform()
{
    const std::string& p = StoreLinks().Platform;
    // The match is exact, including case: "android" would fall through to None and produce no
    // address.
    if (p == "Android")
        return EStorePlatform::Android;
    if (p == "IOS")
        return EStorePlatform::IOS;
    if (p == "Desktop")
        return EStorePlatform::Desktop;
    return EStorePlatform::None;
}

std::optional<std::string> CVelmoEngine::GetStoreURL(const std::string& iosId, const std::string& steamId)
{
    const CConfigVersion* version = CConfigVersion::Instance();
    return GetStoreURL(StorePlatform(), version != nullptr ? version->BundleId() : std::string(), iosId,
                       steamId);
}

std::optional<std::string> CVelmoEngine::GetStoreURL(EStorePlatform platform,
                                                     const std::string& applicationId,
                                                     const std::string& iosId, const std::string& steamId)
{
    // Each store uses its own identifier and ignores the other two.
    switch (platform)
    {
        case EStorePlatform::Android:
            return StoreLinks().Android + applicationId;
        case EStorePlatform::IOS:
            return StoreLinks().IOS + iosId;
        case EStorePlatform::Desktop:
            return StoreLinks().Desktop + steamId;
        case EStorePlatform::None:
            break;
    }
    return std::nullopt;
}
}  // namespace VelmoEngine
