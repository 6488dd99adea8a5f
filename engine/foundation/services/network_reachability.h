#pragma once

#include <memory>
#include <string>

#include "engine/foundation/events/event.h"
#include "platform/net/http_client.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
// Keeps a yes-or-no online status: the platform's reachability flag answers "offline" at once, and a
// periodic GET of a well-known page confirms "online".
class CNetworkReachability : public Platform::CComponent
{
public:
    // Time between probes while online and while offline. [Units: s of real time]
    static constexpr double kOnlineProbeIntervalSeconds = 10.0;
    static constexpr double kOfflineProbeIntervalSeconds = 2.0;
    static constexpr const char* kDefaultNetworkAuthorityUrl = "https://example.com/";

    bool Status() const { return m_status; }
    CEvent<bool> OnStatusChanged;

    // The page the probe fetches.
    std::string NetworkAuthorityUrl = kDefaultNetworkAuthorityUrl;
    void SetHttpClient(Platform::CHttpClient client) { m_client = std::move(client); }

protected:
    void Tick() override;
    void OnTeardown() override;

private:
    void TryProbe();
    Platform::CRoutine Probe();
    void SetStatus(bool status);

    bool m_status = true;
    double lastRequestTime = 0.0;
    Platform::CRoutineHandle m_probeRoutine;
    std::shared_ptr<Platform::CHttpRequest> m_probe;
    Platform::CHttpClient m_client;
};
}  // namespace VelmoEngine
