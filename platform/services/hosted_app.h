#pragma once

#include <cstdint>

#include "platform/routines/task.h"

namespace Platform
{
// Whether the hosted services can run on this device.
enum class EDependencyStatus : uint8_t
{
    None = 0,
    Available = 1,
    Missing = 2,
    UpdateRequired = 3,
    Disabled = 4,
};

const char* DependencyStatusName(EDependencyStatus status);

// The hosted services' application: the instance their analytics, crash reports and remote
// configuration belong to.
class IHostedApp
{
public:
    virtual ~IHostedApp() = default;
    // Checks what the services need and repairs what it can.
    virtual CTask<EDependencyStatus> CheckAndFixDependencies() = 0;
};

// The hosted services of a desktop build need nothing.
class CInstantHostedApp final : public IHostedApp
{
public:
    CTask<EDependencyStatus> CheckAndFixDependencies() override
    {
        return CTask<EDependencyStatus>::FromResult(EDependencyStatus::Available);
    }
};
}  // namespace Platform
