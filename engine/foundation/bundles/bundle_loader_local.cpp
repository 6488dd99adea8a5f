/*
 * Looks for the shipped file when the loader is made and opens it in one step when the routine
 * runs, so a missing file is known before any start.
 */
#include "engine/foundation/bundles/bundle_loader_local.h"

#include <filesystem>
#include <system_error>

#include "platform/core/log.h"
#include "platform/files/storage.h"

namespace VelmoEngine
{
CLoadingBundleLocal::CLoadingBundleLocal(CBundleInfo& info, CBundleManagerBase& manager)
    : CLoadingBundleBase(info, manager)
{
    const std::string path = VelmoBundle().StreamingAssetsPath();
    if (!Platform::CStorage::Exists(path))
    {
        Platform::CLog::Warning("FileDontExist " + path);
        SetResult(EBundleLoadResult::FileDontExist);
    }
}

Platform::CRoutine CLoadingBundleLocal::UpdateDownload()
{
    // A missing file stays reported; it is not opened.
    if (Result() != EBundleLoadResult::Running)
        co_return;
    // Reported before opening, so that OpenBundle can move the result on to Done or a failure
    // without a frame in between.
    SetResult(EBundleLoadResult::Downloaded);
    request = CBundleArchive::OpenFile(VelmoBundle().StreamingAssetsPath(), VelmoBundle().crc);
    OpenBundle(request->Archive, request->Error);
}
}  // namespace VelmoEngine
