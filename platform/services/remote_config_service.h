#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/routines/task.h"

namespace Platform
{
// How the last finished fetch of remote values ended.
enum class ERemoteFetchStatus : uint8_t
{
    None = 0,
    Success = 1,
    Failure = 2,
    Pending = 3,
};

// Why a fetch failed.
enum class ERemoteFetchFailure : uint8_t
{
    None = 0,
    Error = 1,
    Throttled = 2,
};

const char* RemoteFetchStatusName(ERemoteFetchStatus status);
const char* RemoteFetchFailureName(ERemoteFetchFailure failure);

// The hosted remote-configuration service: the game installs defaults, fetches values, activates
// them and reads them as text per key. Its tasks may complete on any thread; callers await them on
// the main thread.
class IRemoteConfigService
{
public:
    virtual ~IRemoteConfigService() = default;

    // Remote key -> default text.
    virtual CVoidTask SetDefaults(std::map<std::string, std::string> defaults) = 0;
    // Values younger than the expiration may come from the service's cache. [Units: s]
    virtual CVoidTask Fetch(double cacheExpirationSeconds) = 0;
    virtual ERemoteFetchStatus LastFetchStatus() const = 0;
    virtual ERemoteFetchFailure LastFetchFailure() const = 0;
    // When the last successful fetch answered, in UTC seconds; 0 before.
    virtual int64_t LastFetchTime() const = 0;
    // Makes the last fetched values the active ones; answers whether anything new became active.
    virtual CTask<bool> Activate() = 0;
    // The active value of the key, else its default, else empty.
    virtual std::string GetString(const std::string& key) const = 0;
};
}  // namespace Platform
