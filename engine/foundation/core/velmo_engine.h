#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace VelmoEngine
{
// Platforms a store page can be built for.
enum class EStorePlatform
{
    None = 0,
    Android = 1,
    IOS = 2,
    Desktop = 3,
};

// Engine-wide static helpers.
class CVelmoEngine
{
public:
    // 1970-01-01 00:00:00 UTC, in the same seconds as every UTC timestamp of the game.
    static constexpr int64_t epoch = 0;

    // The app's store page for the running platform; none on a platform without a store.
    // The address prefixes are settings (resources/Settings/StoreLinks.json).
    static std::optional<std::string> GetStoreURL(const std::string& iosId, const std::string& steamId);
    // The same for a given platform and application identifier.
    static std::optional<std::string> GetStoreURL(EStorePlatform platform, const std::string& applicationId,
                                                  const std::string& iosId, const std::string& steamId);
    // The platform the store pages are built for; the game ships to the Android store.
    static EStorePlatform StorePlatform();
};
}  // namespace VelmoEngine
