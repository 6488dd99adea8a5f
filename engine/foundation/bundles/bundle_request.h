#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/foundation/bundles/bundle_loader.h"

namespace VelmoEngine
{
class CBundleManagerBase;

// The answer of LoadBundles: the loaders of the bundles it had to open and of those it had to
// download. An empty request (nothing to do) has neither list.
class CBundleRequest
{
public:
    using Loaders = std::vector<std::shared_ptr<CLoadingBundleBase>>;

    CBundleManagerBase* bundleManager = nullptr;
    std::optional<Loaders> BundlesToLoad;
    std::optional<Loaders> BundlesToDownload;
};
}  // namespace VelmoEngine
