#pragma once

#include <memory>
#include <string>

#include "engine/foundation/bundles/bundle_loader.h"
#include "engine/foundation/bundles/bundle_web_request.h"

namespace VelmoEngine
{
// Loads a bundle through the versioned cache, downloading it from downloadUrl when the cache
// does not hold its version.
class CLoadingBundleWeb final : public CLoadingBundleBase
{
public:
    CLoadingBundleWeb(CBundleInfo& info, CBundleManagerBase& manager, std::string downloadUrl);

    float DownloadProgress() const override;
    float LoadProgress() const override { return isBundleLoaded ? 1.0f : 0.0f; }
    Platform::CRoutine UpdateDownload() override;
    void StartDownload() override;
    void Abort() override;

private:
    std::unique_ptr<CBundleWebRequest> webRequest;
    std::string downloadUrl;
    bool isBundleLoaded = false;
};
}  // namespace VelmoEngine
