#pragma once

#include <optional>

#include "engine/foundation/bundles/bundle_archive.h"
#include "engine/foundation/bundles/bundle_loader.h"

namespace VelmoEngine
{
// Opens a bundle shipped in the package's streaming assets.
class CLoadingBundleLocal final : public CLoadingBundleBase
{
public:
    // A missing file is reported at once.
    CLoadingBundleLocal(CBundleInfo& info, CBundleManagerBase& manager);

    float DownloadProgress() const override { return 1.0f; }
    float LoadProgress() const override { return request ? 1.0f : 0.0f; }
    Platform::CRoutine UpdateDownload() override;
    void StartDownload() override { SetResult(EBundleLoadResult::Running); }
    // Opening takes one step, so there is nothing to stop.
    void Abort() override {}

private:
    std::optional<SBundleOpenResult> request;
};
}  // namespace VelmoEngine
