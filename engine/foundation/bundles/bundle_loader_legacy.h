/*
 * Forwards progress, result, start, update and abort to the loader it owns, so callers see that
 * loader's state. The state inherited from the base is never written here and answers only without
 * an inner loader: Running, not failed.
 */
#pragma once

#include <memory>

#include "engine/foundation/bundles/bundle_loader.h"

namespace VelmoEngine
{
// The loader a request hands out: it wraps the web or local loader chosen for the bundle.
class CLoadingBundleLegacy final : public CLoadingBundleBase
{
public:
    CLoadingBundleLegacy(CBundleInfo& info, CBundleManagerBase& manager,
                         std::unique_ptr<CLoadingBundleBase> wrapped)
        : CLoadingBundleBase(info, manager), loadingBundle(std::move(wrapped))
    {
    }

    float DownloadProgress() const override
    {
        return loadingBundle ? loadingBundle->DownloadProgress() : 0.0f;
    }
    float LoadProgress() const override { return loadingBundle ? loadingBundle->LoadProgress() : 0.0f; }
    // Must ask the inner loader, since its own SetResult calls record the outcome there; the base
    // copy would stay at Running.
    EBundleLoadResult Result() const override
    {
        return loadingBundle ? loadingBundle->Result() : CLoadingBundleBase::Result();
    }
    bool Failed() const override
    {
        return loadingBundle ? loadingBundle->Failed() : CLoadingBundleBase::Failed();
    }
    // Hands on the inner routine itself; without an inner loader the caller gets an empty one.
    Platform::CRoutine UpdateDownload() override
    {
        return loadingBundle ? loadingBundle->UpdateDownload() : Platform::CRoutine{};
    }
    void StartDownload() override
    {
        if (loadingBundle)
            loadingBundle->StartDownload();
    }
    void Abort() override
    {
        if (loadingBundle)
            loadingBundle->Abort();
    }

private:
    std::unique_ptr<CLoadingBundleBase> loadingBundle;
};
}  // namespace VelmoEngine
