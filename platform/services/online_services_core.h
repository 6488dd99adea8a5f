#pragma once

#include "platform/routines/task.h"

namespace Platform
{
// The core of the online services, initialised once before the analytics consent check.
class IOnlineServicesCore
{
public:
    virtual ~IOnlineServicesCore() = default;
    virtual CVoidTask Initialize() = 0;
};

// A desktop build has nothing to initialise.
class CInstantOnlineServicesCore final : public IOnlineServicesCore
{
public:
    CVoidTask Initialize() override { return CVoidTask::FromResult({}); }
};
}  // namespace Platform
