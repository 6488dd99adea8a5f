#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/foundation/config/config.h"
#include "platform/object/component.h"
#include "platform/routines/routine.h"

namespace VelmoEngine
{
// Names a bundle of the addressable packaging scheme; data only.
class CAddressableGroupBase : public CConfigAsset
{
public:
    std::string filename;

    const std::string& Filename() const { return filename; }
    virtual std::string GroupType() const = 0;
    std::string BundleName() const { return filename + "_" + GroupType() + "_all"; }
};

class CAddressableGroupAssets final : public CAddressableGroupBase
{
public:
    std::string GroupType() const override { return "assets"; }
};

class CAddressableGroupScene final : public CAddressableGroupBase
{
public:
    std::string GroupType() const override { return "scenes"; }
};

// State of the addressable downloads; the loader for them lives elsewhere.
class CAddressablesManagerBase : public Platform::CComponent
{
public:
    bool CanDownload = false;
    int64_t BytesToDownload = 0;
    std::function<void(Platform::CRoutine)> CoroutineStart;
};
}  // namespace VelmoEngine
