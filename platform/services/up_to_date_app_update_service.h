#pragma once

#include "platform/services/app_update_service.h"

namespace Platform
{
// The store of a desktop build: the installed game is always the newest, so every query answers
// "no update available" and an update asked for anyway fails at once.
class CUpToDateAppUpdateService final : public IAppUpdateService
{
public:
    CTask<SAppUpdateInfoResult> RequestUpdateInfo() override;
    CTask<EAppUpdateStatus> StartUpdate(const SAppUpdateInfo& info, EAppUpdateType type) override;
    void CompleteUpdate() override {}
};
}  // namespace Platform
