#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/foundation/config/config.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/type_name.h"

namespace VelmoEngine
{
// One registered base config type.
struct SConfigTypeInfo
{
    std::type_index Type;
    std::string FullName;
    bool (*IsInstance)(const CConfigAsset&);  // the asset is of this type or derives from it
};

// Files config records under the registered base types: a record matches the first registered
// type that it is or derives from.
class CConfigComparatorBase
{
public:
    static constexpr int kNoType = -1;

    virtual ~CConfigComparatorBase() = default;
    virtual const std::vector<SConfigTypeInfo>& ConfigTypes() const = 0;

    // True when newConfig is the dictionary's type or derives from it.
    bool Equals(const SConfigTypeInfo& dictionaryConfig, const CConfigAsset& newConfig) const
    {
        return dictionaryConfig.IsInstance(newConfig);
    }

    // Index of the first registered type the record is or derives from; logs when there is none.
    int GetHashCode(const CConfigAsset& config) const
    {
        const std::vector<SConfigTypeInfo>& types = ConfigTypes();
        for (size_t i = 0; i < types.size(); ++i)
            if (types[i].IsInstance(config))
                return static_cast<int>(i);
        Platform::CLog::Error(Platform::Format(
            "Pouziva sa HashCode nedefinovaneho configu. {0} neni pridany v poli configTypes v triede "
            "ConfigComparator",
            Platform::DemangledName(typeid(config))));
        return kNoType;
    }
};

// The comparator over a fixed list of base types, in order.
template <typename... TBases>
class CConfigComparator : public CConfigComparatorBase
{
public:
    const std::vector<SConfigTypeInfo>& ConfigTypes() const override
    {
        static const std::vector<SConfigTypeInfo> types = {SConfigTypeInfo{
            std::type_index(typeid(TBases)), Platform::TypeName<TBases>(),
            [](const CConfigAsset& asset) { return dynamic_cast<const TBases*>(&asset) != nullptr; }}...};
        return types;
    }

    // Index of the first registered type that TResult is or derives from, or kNoType.
    template <typename TResult>
    static constexpr int IndexOfType()
    {
        constexpr bool matches[] = {std::is_base_of_v<TBases, TResult>..., false};
        for (int i = 0; i < static_cast<int>(sizeof...(TBases)); ++i)
            if (matches[i])
                return i;
        return kNoType;
    }
};
}  // namespace VelmoEngine
