#pragma once

#include <string>

#include "platform/object/templates.h"

namespace VelmoEngine
{
// What a singleton needs of the bundle manager: an object template kept in an asset bundle.
class IBundleTemplateLoader
{
public:
    virtual ~IBundleTemplateLoader() = default;
    // The template named itemName in bundle bundleId, or null when it cannot be had.
    virtual const Platform::CTemplateRegistry::Builder* LoadTemplate(int bundleId,
                                                                     const std::string& itemName) = 0;
};
}  // namespace VelmoEngine
