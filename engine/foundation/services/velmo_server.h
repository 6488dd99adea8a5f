#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/foundation/services/server_config.h"
#include "platform/net/host_resolver.h"
#include "platform/net/http_client.h"
#include "platform/object/component.h"

namespace VelmoEngine::Server
{
// Finds out which game server to talk to and whether the servers are up. The address is resolved
// directly for a local or development server, or picked by the version table on the content
// server for master. Documents are taken only over https from the content server's own host
// (plain http only from this machine), since they decide where the game connects.
class CVelmoServer : public Platform::CComponent
{
public:
    enum class EErrorState : int32_t
    {
        None = 0,
        Ok = 1,
        CantResolveHost = 2,
        IpRequestFailed = 3,
    };

    using ServerConfigHandler = std::function<void(EErrorState, const std::optional<CServerConfig>&)>;
    using ServerStatusHandler = std::function<void(bool succeeded, bool status)>;

    static constexpr const char* kVersionServerConfigPath = "/Data/VersionServerConfig.json";
    static constexpr const char* kServerStatusPath = "/Data/ServerStatus.json";
    // Frames GetServerConfig lets pass before it starts, so the caller's start-up settles first.
    static constexpr int kFramesBeforeServerConfig = 4;

    void Init(std::string version, EServerType serverType, bool localServer,
              std::string developHostNameOrAddress, int developPort, std::string masterHostNameOrAddress,
              int masterPort, int masterApprovalPort, std::string cdnUrl);

    // A routine for the caller to run; this component must outlive it. A server type of None is
    // an argument error, thrown.
    Platform::CRoutine GetServerConfig(ServerConfigHandler onComplete);
    // Runs as a routine of this component.
    void GetServerStatus(ServerStatusHandler onComplete);

    void SetHttpClient(Platform::CHttpClient client) { m_client = std::move(client); }
    // Null goes back to the system's resolver.
    void SetHostResolver(std::shared_ptr<const Platform::IHostResolver> resolver);

private:
    Platform::CRoutine ServerStatus(ServerStatusHandler onComplete);
    // Starts the GET of a document below cdnUrl; null (logged) when cdnUrl is not to be trusted.
    std::shared_ptr<Platform::CHttpRequest> RequestDocument(const char* path) const;
    // False (logged) when the answer came from anywhere but the content server.
    bool CameFromContentServer(const Platform::SHttpResponse& response) const;
    std::optional<Platform::SIpAddress> FirstAddress(const std::string& hostNameOrAddress) const;

    std::string version;
    EServerType serverType = EServerType::None;
    bool localServer = false;
    std::string developHostNameOrAddress;
    int developPort = 0;
    std::string masterHostNameOrAddress;
    int masterPort = 0;
    int masterApprovalPort = 0;
    std::string cdnUrl;

    Platform::CHttpClient m_client;
    std::shared_ptr<const Platform::IHostResolver> m_resolver = Platform::CSystemHostResolver::Shared();
};
}  // namespace VelmoEngine::Server
