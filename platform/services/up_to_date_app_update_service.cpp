/*
 * Answers both update calls at once with finished tasks, as no store is asked: the query succeeds
 * with no update available, and starting an update reports Failed.
 */
#include "platform/services/up_to_date_app_update_service.h"

namespace Platform
{
CTask<SAppUpdateInfoResult> CUpToDateAppUpdateService::RequestUpdateInfo()
{
    return CTask<SAppUpdateInfoResult>::FromResult(
        {true, SAppUpdateInfo{EUpdateAvailability::UpdateNotAvailable}});
}

CTask<EAppUpdateStatus> CUpToDateAppUpdateService::StartUpdate(const SAppUpdateInfo& /*info*/,
                                                               EAppUpdateType /*type*/)
{
    return CTask<EAppUpdateStatus>::FromResult(EAppUpdateStatus::Failed);
}
}  // namespace Platform
