/*
 * Maps the fetch status and failure values to fixed texts, one switch for each.
 */
#include "platform/services/remote_config_service.h"

namespace Platform
{
const char* RemoteFetchStatusName(ERemoteFetchStatus status)
{
    switch (status)
    {
        case ERemoteFetchStatus::None:
            return "None";
        case ERemoteFetchStatus::Success:
            return "Success";
        case ERemoteFetchStatus::Failure:
            return "Failure";
        case ERemoteFetchStatus::Pending:
            return "Pending";
    }
    // Only a value outside the enumerators gets here, such as a cast 9.
    return "Unknown";
}

const char* RemoteFetchFailureName(ERemoteFetchFailure failure)
{
    switch (failure)
    {
        case ERemoteFetchFailure::None:
            return "None";
        case ERemoteFetchFailure::Error:
            return "Error";
        case ERemoteFetchFailure::Throttled:
            return "Throttled";
    }
    // As above, a value without a case still gives a text, never null.
    return "Unknown";
}
}  // namespace Platform
