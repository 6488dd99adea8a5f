#pragma once

#include <cstdint>
#include <optional>

#include "platform/routines/task.h"

namespace Platform
{
// Whether the store has a newer version of the app.
enum class EUpdateAvailability : uint8_t
{
    None = 0,
    UpdateNotAvailable = 1,
    UpdateAvailable = 2,
    DeveloperTriggeredUpdateInProgress = 3,  // an update started earlier is still running
    Unknown = 4,
};

enum class EAppUpdateType : uint8_t
{
    None = 0,
    Flexible = 1,   // downloads in the background while the game goes on
    Immediate = 2,  // the store's own screen blocks the game until it is installed
};

// Where a started update stands.
enum class EAppUpdateStatus : uint8_t
{
    None = 0,
    Pending = 1,
    Downloading = 2,
    Downloaded = 3,
    Installing = 4,
    Installed = 5,
    Failed = 6,
    Canceled = 7,
};

const char* ToString(EUpdateAvailability availability);
const char* ToString(EAppUpdateStatus status);

struct SAppUpdateInfo
{
    EUpdateAvailability Availability = EUpdateAvailability::None;
    bool FlexibleAllowed = false;
    bool ImmediateAllowed = false;

    bool IsUpdateTypeAllowed(EAppUpdateType type) const
    {
        return (type == EAppUpdateType::Flexible && FlexibleAllowed) ||
               (type == EAppUpdateType::Immediate && ImmediateAllowed);
    }
};

// The store's answer to an update query: a successful query may still come without the info.
struct SAppUpdateInfoResult
{
    bool IsSuccessful = false;
    std::optional<SAppUpdateInfo> Info;
};

// The store's in-app update service. Tasks complete on the main thread's watch; a failed task
// counts as an unsuccessful answer.
class IAppUpdateService
{
public:
    virtual ~IAppUpdateService() = default;
    virtual CTask<SAppUpdateInfoResult> RequestUpdateInfo() = 0;
    // Completes with the update's final status once the store's flow has ended.
    virtual CTask<EAppUpdateStatus> StartUpdate(const SAppUpdateInfo& info, EAppUpdateType type) = 0;
    // Installs a downloaded flexible update (the app restarts).
    virtual void CompleteUpdate() = 0;
};
}  // namespace Platform
