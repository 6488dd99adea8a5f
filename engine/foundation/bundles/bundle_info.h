#pragma once

#include <memory>

#include "engine/foundation/bundles/bundle_archive.h"
#include "engine/foundation/bundles/bundle_config.h"

namespace VelmoEngine
{
// A bundle known to the manager: its config and, while it is open, the opened bundle.
class CBundleInfo
{
public:
    explicit CBundleInfo(const CAssetBundleBase& velmoBundle) : m_velmoBundle(&velmoBundle) {}

    const CAssetBundleBase& VelmoBundle() const { return *m_velmoBundle; }
    const std::shared_ptr<const CBundleArchive>& Bundle() const { return m_bundle; }
    bool IsLoaded() const { return m_bundle != nullptr; }
    // Null forgets the bundle.
    void SetBundle(std::shared_ptr<const CBundleArchive> pBundle) { m_bundle = std::move(pBundle); }

private:
    const CAssetBundleBase* m_velmoBundle;
    std::shared_ptr<const CBundleArchive> m_bundle;
};
}  // namespace VelmoEngine
