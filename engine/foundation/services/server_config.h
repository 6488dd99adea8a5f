#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/net/host_resolver.h"

namespace VelmoEngine::Server
{
enum class EServerType : int32_t
{
    None = 0,
    Master = 1,
    Develop = 2,
};

enum class EServerDb : int32_t
{
    None = 0,
    Develop = 1,
    Master = 2,
    MasterApproval = 3,
};

enum class EServerSubType : int32_t
{
    None = 0,
    Main = 1,
    Approval = 2,
};

const char* ToString(EServerDb serverDb);
const char* ToString(EServerSubType subType);

// The game server to talk to.
class CServerConfig
{
public:
    CServerConfig(Platform::SIpAddress ip, int port, EServerDb serverDb, EServerSubType subType)
        : Ip(std::move(ip)), Host(Ip.Text), Port(port), ServerDb(serverDb), SubType(subType)
    {
    }

    std::string ToString() const;

    Platform::SIpAddress Ip;
    std::string Host;  // the address as text
    int Port = 0;
    EServerDb ServerDb = EServerDb::None;
    EServerSubType SubType = EServerSubType::None;
};

// One row of the content server's version table. An app takes the first row whose MinVersion is at
// or above its own version and talks to the approval server when Approval is set, else to master.
struct CVersionServerConfig
{
    std::string MinVersion;
    bool Approval = false;
};
PEXORA_JSON_RECORD(CVersionServerConfig, MinVersion, Approval)

// "/Data/VersionServerConfig.json".
struct SVersionServerConfigWrapper
{
    std::vector<CVersionServerConfig> data;
};
PEXORA_JSON_RECORD(SVersionServerConfigWrapper, data)

// "/Data/ServerStatus.json".
struct SServerStatusData
{
    bool status = false;
};
PEXORA_JSON_RECORD(SServerStatusData, status)
}  // namespace VelmoEngine::Server
