#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/foundation/core/extension.h"

namespace VelmoEngine
{
class CUtils
{
public:
    static void SetActive(Platform::CObject* object, bool state)
    {
        CExtension::SetActiveObject(object, state);
    }

    // Hash and equality of integer and enumeration keys by their value, for maps keyed by ids:
    //   std::unordered_map<EUnit, T, CUtils::IntDictionaryComparer, CUtils::IntDictionaryComparer>
    struct IntDictionaryComparer
    {
        template <typename K>
        requires std::is_integral_v<K> || std::is_enum_v<K> size_t operator()(K key) const
        {
            return static_cast<size_t>(key);
        }

        template <typename K>
        requires std::is_integral_v<K> || std::is_enum_v<K>
        bool operator()(K a, K b) const { return a == b; }
    };
};
}  // namespace VelmoEngine
