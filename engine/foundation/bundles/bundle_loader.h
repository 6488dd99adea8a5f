#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/foundation/bundles/bundle_info.h"
#include "engine/foundation/bundles/bundle_types.h"
#include "platform/routines/routine.h"

namespace VelmoEngine
{
class CBundleManagerBase;

// Brings one bundle from its source into the manager. Starts as Running; ends Done once the
// bundle is opened, or with a failure result. A loader lives no longer than its manager.
class CLoadingBundleBase
{
public:
    CLoadingBundleBase(CBundleInfo& info, CBundleManagerBase& manager)
        : bundleInfo(info), bundleManager(manager)
    {
    }
    virtual ~CLoadingBundleBase() = default;
    CLoadingBundleBase(const CLoadingBundleBase&) = delete;
    CLoadingBundleBase& operator=(const CLoadingBundleBase&) = delete;

    virtual std::string ToString() const;
    virtual float DownloadProgress() const = 0;  // [0, 1]
    virtual float LoadProgress() const = 0;      // [0, 1]
    virtual EBundleLoadResult Result() const { return m_result; }
    // A result other than Running, Downloaded or Done was reported.
    virtual bool Failed() const { return m_failed; }
    virtual Platform::CRoutine UpdateDownload() = 0;
    virtual void StartDownload() = 0;
    virtual void Abort() = 0;

    const CAssetBundleBase& VelmoBundle() const { return bundleInfo.VelmoBundle(); }

protected:
    // The first failure is final: later results are ignored.
    void SetResult(EBundleLoadResult result, std::string_view exception = {});
    // Records the opened bundle with its info and reports Done; no bundle reports InvalidBundle.
    void OpenBundle(std::shared_ptr<const CBundleArchive> bundle, std::string_view error);

    CBundleInfo& bundleInfo;
    CBundleManagerBase& bundleManager;

private:
    EBundleLoadResult m_result = EBundleLoadResult::Running;
    bool m_failed = false;
};
}  // namespace VelmoEngine
