/*
 * Works out which game server to use and reads a status flag, handing both results to optional
 * callbacks. Init stores the settings that the routines read later. GetServerConfig takes a local,
 * develop or master path, and the master path downloads a version table; GetServerStatus downloads
 * a status document. Both downloads go through the same steps: RequestDocument checks the
 * configured address, CameFromContentServer checks where the answer came from, and ReadDocument
 * parses the body.
 */
#include "engine/foundation/services/velmo_server.h"

#include <exception>
#include <stdexcept>

#include "engine/foundation/services/server_version.h"
#include "engine/foundation/services/web_origin.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace VelmoEngine::Server
{
namespace
{
constexpr long kFirstErrorStatus = 400;
constexpr const char* kIpSyncFailed = "Server IP sync failed";
constexpr const char* kStatusRequestFailed = "Server status request failed";

// The document's record; null (with the reason) when it is no JSON object with the key or a
// field has the wrong type.
template <typename T>
std::optional<T> ReadDocument(const std::string& body, const char* requiredKey, std::string& error)
{
    // Malformed text and a field of the wrong type both surface as exceptions; the catch turns
    // either into a null result with the exception's text as the reason.
    try
    {
        const Platform::CJson::Value json = Platform::CJson::Value::parse(body);
        // A body such as "[]" or "{}" stops here with its own message, before any conversion.
        if (!json.is_object() || !json.contains(requiredKey))
        {
            error = Platform::Format("no \"{0}\" in it", requiredKey);
            return std::nullopt;
        }
        return json.get<T>();
    }
    catch (const std::exception& exception)
    {
        error = exception.what();
        return std::nullopt;
    }
}

// The table is read in order; rows whose MinVersion is no version are passed over.
const CVersionServerConfig* FindEntry(const SVersionServerConfigWrapper& table, const SVersion& appVersion)
{
    // The first match wins, so the order of the rows matters: with 1.4, 1.6 and 2.0, app version
    // 1.5 gets the 1.6 row, but if 2.0 stood first it would get that one.
    for (const CVersionServerConfig& entry : table.data)
    {
        const std::optional<SVersion> minVersion = SVersion::Parse(entry.MinVersion);
        // Missing parts take part in the comparison: a "1.4" row does not cover app version
        // "1.4.0", because -1 is below 0 in the third part.
        if (minVersion && *minVersion >= appVersion)
            return &entry;
    }
    return nullptr;
}
}  // namespace

// Only stores the settings. A bad value shows up later: the server type once GetServerConfig has
// waited its frames, the content address when a document is requested, and the version after the
// table has been read.
void CVelmoServer::Init(std::string pVersion, EServerType pServerType, bool pLocalServer,
                        std::string pDevelopHostNameOrAddress, int pDevelopPort,
                        std::string pMasterHostNameOrAddress, int pMasterPort, int pMasterApprovalPort,
                        std::string pCdnUrl)
{
    version = std::move(pVersion);
    serverType = pServerType;
    localServer = pLocalServer;
    developHostNameOrAddress = std::move(pDevelopHostNameOrAddress);
    developPort = pDevelopPort;
    masterHostNameOrAddress = std::move(pMasterHostNameOrAddress);
    masterPort = pMasterPort;
    masterApprovalPort = pMasterApprovalPort;
    cdnUrl = std::move(pCdnUrl);
}

void CVelmoServer::SetHostResolver(std::shared_ptr<const Platform::IHostResolver> resolver)
{
    // Null selects the shared system resolver, which also lets a caller undo an earlier custom
    // one.
    m_resolver = resolver ? std::move(resolver) : Platform::CSystemHostResolver::Shared();
}

Platform::CRoutine CVelmoServer::GetServerConfig(ServerConfigHandler onComplete)
{
    // Capturing by reference works across suspensions because the by-value parameter lives in the
    // coroutine frame, as this lambda does.
    auto finish = [&onComplete](EErrorState state, const std::optional<CServerConfig>& config)
    {
        if (onComplete)
            onComplete(state, config);
    };
    // Settings are read after this wait, so an Init made during these frames still counts.
    for (int frame = 0; frame < kFramesBeforeServerConfig; ++frame)
        co_await Platform::NextFrame();
    // An unset type ends the routine with an exception, and the handler is not called.
    if (serverType == EServerType::None)
        throw std::invalid_argument("Nastav si typ serveru v CConfigServer (Parameter 'serverType')");

    // These start as "nothing chosen"; a branch that leaves the address empty is caught by the
    // common check before the final result.
    std::optional<Platform::SIpAddress> address;
    int port = 0;
    EServerDb serverDb = EServerDb::None;
    EServerSubType subType = EServerSubType::None;
    if (localServer)
    {
        const bool master = serverType == EServerType::Master;
        // A failed lookup does not return here. It falls through to the common check and is
        // reported as IpRequestFailed, whereas the other branches report CantResolveHost.
        address = FirstAddress(m_resolver->LocalHostName());
        port = master ? masterPort : developPort;
        serverDb = master ? EServerDb::Master : EServerDb::Develop;
        subType = EServerSubType::Main;
    }
    else if (serverType == EServerType::Develop)
    {
        address = FirstAddress(developHostNameOrAddress);
        if (!address)
        {
            finish(EErrorState::CantResolveHost, std::nullopt);
            co_return;
        }
        port = developPort;
        serverDb = EServerDb::Develop;
        subType = EServerSubType::Main;
    }
    else
    {
        // The choice between master and approval depends on the version table, so this branch has
        // to wait for the content server.
        const std::shared_ptr<Platform::CHttpRequest> request = RequestDocument(kVersionServerConfigPath);
        // Null means the configured address was refused and nothing was sent.
        if (request == nullptr)
        {
            Platform::CLog::Error(kIpSyncFailed);
            finish(EErrorState::IpRequestFailed, std::nullopt);
            co_return;
        }
        auto answered = [request] { return request->IsDone(); };
        co_await Platform::WaitUntil(answered);
        const Platform::SHttpResponse& response = request->Response();
        if (!response.Succeeded())
            Platform::CLog::Info(response.Error);
        // A successful answer still has to come from the content server's origin. After a failed
        // request the origin check is skipped, so it adds no second message about the origin.
        if (!response.Succeeded() || !CameFromContentServer(response))
        {
            Platform::CLog::Error(kIpSyncFailed);
            finish(EErrorState::IpRequestFailed, std::nullopt);
            co_return;
        }
        std::string error;
        const std::optional<SVersionServerConfigWrapper> table =
            ReadDocument<SVersionServerConfigWrapper>(response.Body, "data", error);
        if (!table)
        {
            Platform::CLog::Error(
                Platform::Format("{0} cannot be read: {1}", kVersionServerConfigPath, error));
            finish(EErrorState::IpRequestFailed, std::nullopt);
            co_return;
        }
        const std::optional<SVersion> appVersion = SVersion::Parse(version);
        // Without a usable app version no row can be picked; the address stays empty and the
        // common check reports IpRequestFailed.
        if (!appVersion)
            Platform::CLog::Error(Platform::Format("The app version \"{0}\" is not a version", version));
        else
        {
            const CVersionServerConfig* entry = FindEntry(*table, *appVersion);
            if (entry == nullptr)
            {
                // A build newer than the table has no server picked for it yet.
                Platform::CLog::Error(Platform::Format("{0} has no entry at or above app version {1}",
                                                       kVersionServerConfigPath, version));
                finish(EErrorState::IpRequestFailed, std::nullopt);
                co_return;
            }
            const bool approval = entry->Approval;
            // An approval row leads to the develop host with masterApprovalPort; any other row
            // leads to the master host with masterPort. Host, port, database and subtype must all
            // follow the same flag.
            address = FirstAddress(approval ? developHostNameOrAddress : masterHostNameOrAddress);
            if (!address)
            {
                finish(EErrorState::CantResolveHost, std::nullopt);
                co_return;
            }
            port = approval ? masterApprovalPort : masterPort;
            serverDb = approval ? EServerDb::MasterApproval : EServerDb::Master;
            subType = approval ? EServerSubType::Approval : EServerSubType::Main;
        }
    }

    // Stops a failed local lookup and an unreadable app version, and guarantees that the address
    // dereferenced below is present.
    if (!address || serverDb == EServerDb::None || subType == EServerSubType::None)
    {
        finish(EErrorState::IpRequestFailed, std::nullopt);
        co_return;
    }
    finish(EErrorState::Ok, CServerConfig(*address, port, serverDb, subType));
}

void CVelmoServer::GetServerStatus(ServerStatusHandler onComplete)
{
    // Starts the routine itself, unlike GetServerConfig, which hands its routine back to the
    // caller.
    StartRoutine(ServerStatus(std::move(onComplete)));
}

Platform::CRoutine CVelmoServer::ServerStatus(ServerStatusHandler onComplete)
{
    // The first value tells whether the status could be read at all, so (false, false) means
    // unknown, not that the server reported false.
    auto finish = [&onComplete](bool succeeded, bool status)
    {
        if (onComplete)
            onComplete(succeeded, status);
    };
    const std::shared_ptr<Platform::CHttpRequest> request = RequestDocument(kServerStatusPath);
    if (request == nullptr)
    {
        Platform::CLog::Error(kStatusRequestFailed);
        finish(false, false);
        co_return;
    }
    auto answered = [request] { return request->IsDone(); };
    co_await Platform::WaitUntil(answered);
    const Platform::SHttpResponse& response = request->Response();
    if (!response.Succeeded())
    {
        Platform::CLog::Info(response.Error);
        // The server's own refusal is only noted; no answer at all is an error.
        if (response.StatusCode < kFirstErrorStatus)
            Platform::CLog::Error(kStatusRequestFailed);
        finish(false, false);
        co_return;
    }
    if (!CameFromContentServer(response))
    {
        Platform::CLog::Error(kStatusRequestFailed);
        finish(false, false);
        co_return;
    }
    std::string error;
    const std::optional<SServerStatusData> status =
        ReadDocument<SServerStatusData>(response.Body, "status", error);
    if (!status)
    {
        Platform::CLog::Error(Platform::Format("{0} cannot be read: {1}", kServerStatusPath, error));
        finish(false, false);
        co_return;
    }
    // A readable document counts as success whatever it says: {"status": false} is reported as
    // (true, false).
    finish(true, status->status);
}

std::shared_ptr<Platform::CHttpRequest> CVelmoServer::RequestDocument(const char* path) const
{
    const std::optional<SWebOrigin> origin = SWebOrigin::Parse(cdnUrl);
    // An address that does not parse fails as well. A query or fragment is refused because the
    // path is appended as plain text: after "?x=1" it would become part of the query.
    const bool trusted = origin && (origin->Scheme == "https" || origin->IsLoopback()) &&
                         cdnUrl.find_first_of("?#") == std::string::npos;
    if (!trusted)
    {
        Platform::CLog::Error(Platform::Format(
            "The content server address \"{0}\" is refused: documents come only over https (plain http only "
            "from this machine)",
            cdnUrl));
        return nullptr;
    }
    std::string url = cdnUrl;
    // Removes all trailing slashes, so a base ending in "/cdn//" and the path
    // "/Data/ServerStatus.json" join with a single slash.
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return m_client.GetAsync(url + path);
}

bool CVelmoServer::CameFromContentServer(const Platform::SHttpResponse& response) const
{
    const std::optional<SWebOrigin> from = SWebOrigin::Parse(response.FinalUrl);
    // Origins are compared, not whole addresses, so a different path on the same server passes.
    // The test of from is needed because two addresses that both fail to parse would compare equal
    // as empty optionals.
    if (from && from == SWebOrigin::Parse(cdnUrl))
        return true;
    Platform::CLog::Error(
        Platform::Format("The answer came from \"{0}\", not from the content server \"{1}\"; refused",
                         response.FinalUrl, cdnUrl));
    return false;
}

// Logs a failed lookup itself, so callers need only pass on the error state.
std::optional<Platform::SIpAddress> CVelmoServer::FirstAddress(const std::string& hostNameOrAddress) const
{
    const std::vector<Platform::SIpAddress> addresses = m_resolver->Resolve(hostNameOrAddress);
    if (addresses.empty())
    {
        Platform::CLog::Error(Platform::Format("Server host \"{0}\" cannot be resolved", hostNameOrAddress));
        return std::nullopt;
    }
    // The resolver's order decides; further addresses are not tried.
    return addresses.front();
}
}  // namespace VelmoEngine::Server
