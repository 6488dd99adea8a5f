/*
 * Gives server enums their names and uses them to write a whole server configuration as one line
 * of text.
 */
#include "engine/foundation/services/server_config.h"

#include "platform/core/format.h"

namespace VelmoEngine::Server
{
const char* ToString(EServerDb serverDb)
{
    switch (serverDb)
    {
        case EServerDb::None:
            return "None";
        case EServerDb::Develop:
            return "Develop";
        case EServerDb::Master:
            return "Master";
        case EServerDb::MasterApproval:
            return "MasterApproval";
    }
    // Reached by a value outside the enumerators, such as one cast from an integer.
    return "None";
}

const char* ToString(EServerSubType subType)
{
    switch (subType)
    {
        case EServerSubType::None:
            return "None";
        case EServerSubType::Main:
            return "Main";
        case EServerSubType::Approval:
            return "Approval";
    }
    return "None";
}

std::string CServerConfig::ToString() const
{
    // Labels are arguments too, so placeholders work in pairs: {4} and {5} give "Port: 80". The
    // enum calls need the Server:: prefix because the member ToString hides the free functions.
    return Platform::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}", "Ip", Ip.Text, "Host", Host,
                            "Port", Port, "ServerDb", Server::ToString(ServerDb), "SubType",
                            Server::ToString(SubType));
}
}  // namespace VelmoEngine::Server
