#pragma once

#include <string>
#include <type_traits>

#include "engine/foundation/bundles/bundle_item.h"
#include "platform/core/type_name.h"

namespace VelmoEngine
{
// The item type a load asks for, so that the typed calls can share one untyped implementation.
struct SBundleItemType
{
    std::string Name;  // for messages
    bool (*Matches)(const CBundleItem&) = nullptr;

    template <typename T>
    static SBundleItemType Of()
    {
        static_assert(std::is_base_of_v<CBundleItem, T>, "bundles hold CBundleItem kinds");
        return {Platform::ShortTypeName<T>(),
                [](const CBundleItem& item) { return dynamic_cast<const T*>(&item) != nullptr; }};
    }
};
}  // namespace VelmoEngine
