/*
 * Gives the update enums fixed English names as string literals, which callers need not free.
 */
#include "platform/services/app_update_service.h"

namespace Platform
{
const char* ToString(EUpdateAvailability availability)
{
    switch (availability)
    {
        case EUpdateAvailability::None:
            return "None";
        case EUpdateAvailability::UpdateNotAvailable:
            return "UpdateNotAvailable";
        case EUpdateAvailability::UpdateAvailable:
            return "UpdateAvailable";
        case EUpdateAvailability::DeveloperTriggeredUpdateInProgress:
            return "DeveloperTriggeredUpdateInProgress";
        case EUpdateAvailability::Unknown:
            return "Unknown";
    }
    // Reached only by a value outside the enum, such as a number cast to it. Having no default
    // case lets compilers warn when an enumerator is added without a name here.
    return "Unknown";
}

const char* ToString(EAppUpdateStatus status)
{
    switch (status)
    {
        case EAppUpdateStatus::None:
            return "None";
        case EAppUpdateStatus::Pending:
            return "Pending";
        case EAppUpdateStatus::Downloading:
            return "Downloading";
        case EAppUpdateStatus::Downloaded:
            return "Downloaded";
        case EAppUpdateStatus::Installing:
            return "Installing";
        case EAppUpdateStatus::Installed:
            return "Installed";
        case EAppUpdateStatus::Failed:
            return "Failed";
        case EAppUpdateStatus::Canceled:
            return "Canceled";
    }
    // EAppUpdateStatus has no Unknown member, so here this text always means an out-of-range
    // value, unlike for EUpdateAvailability.
    return "Unknown";
}
}  // namespace Platform
