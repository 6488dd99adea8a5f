/*
 * Holds what bundle loads share: a progress text, the recording of results and the attaching of an
 * opened archive to its bundle info. OpenBundle reports its outcome through SetResult, where the
 * first failure is final.
 */
#include "engine/foundation/bundles/bundle_loader.h"

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace VelmoEngine
{
namespace
{
// Any result not listed here counts as a failure, so a new intermediate state must be added.
bool IsProgress(EBundleLoadResult result)
{
    return result == EBundleLoadResult::Running || result == EBundleLoadResult::Downloaded ||
           result == EBundleLoadResult::Done;
}
}  // namespace

std::string CLoadingBundleBase::ToString() const
{
    return Platform::Format("{0} {1}: {2}, {3}: {4}, {5}: {6}", VelmoBundle().filename, "DownloadProgress",
                            DownloadProgress(), "LoadProgress", LoadProgress(), "Result",
                            BundleLoadResultName(Result()));
}

// After a failure later results are dropped, Done included, so the warning is logged once and
// names the original cause.
void CLoadingBundleBase::SetResult(EBundleLoadResult result, std::string_view exception)
{
    if (m_failed)
        return;
    m_result = result;
    if (IsProgress(result))
        return;
    m_failed = true;
    Platform::CLog::Warning(Platform::Format("Bundle {0} load ended with {1} {2}", VelmoBundle().Id(),
                                             BundleLoadResultName(result), exception));
}

void CLoadingBundleBase::OpenBundle(std::shared_ptr<const CBundleArchive> bundle, std::string_view error)
{
    // Another request may have opened it meanwhile; the open one stays.
    if (bundleInfo.IsLoaded())
    {
        SetResult(EBundleLoadResult::Done);
        return;
    }
    if (!bundle)
    {
        SetResult(EBundleLoadResult::InvalidBundle, error);
        return;
    }
    // Attached first, so the bundle is in place when the result becomes Done.
    bundleInfo.SetBundle(std::move(bundle));
    SetResult(EBundleLoadResult::Done);
}
}  // namespace VelmoEngine
