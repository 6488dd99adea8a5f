#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/services/remote_config_service.h"

namespace Platform
{
// Remote configuration of a desktop build. A fetch reads a JSON object of remote key -> value from
// a local file (<data folder>/RemoteConfig.json unless another is set); a missing file fetches
// nothing new, a broken one fails the fetch. Fetches can be made to fail or to answer late, to try
// the game's handling of a slow or broken service. Main thread only.
class CLocalRemoteConfigService final : public IRemoteConfigService
{
public:
    static constexpr const char* kFileName = "RemoteConfig.json";

    CLocalRemoteConfigService();

    // An empty path goes back to the data folder's file.
    void SetFile(std::filesystem::path file);
    // Later fetches fail with this reason; None lets them succeed again.
    void SetFailure(ERemoteFetchFailure failure);
    // Later fetches answer this long after they were asked, on the world's real-time clock. [Units: s]
    void SetAnswerDelay(double seconds);

    CVoidTask SetDefaults(std::map<std::string, std::string> defaults) override;
    CVoidTask Fetch(double cacheExpirationSeconds) override;
    ERemoteFetchStatus LastFetchStatus() const override;
    ERemoteFetchFailure LastFetchFailure() const override;
    int64_t LastFetchTime() const override;
    CTask<bool> Activate() override;
    std::string GetString(const std::string& key) const override;

private:
    struct SState;
    static void Answer(SState& state, const CVoidTask& task);

    // Shared with a late answer that may still be on its way.
    std::shared_ptr<SState> m_state;
};
}  // namespace Platform
