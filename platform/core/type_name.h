#pragma once

#include <string>
#include <typeinfo>

namespace Platform
{
// Readable full name of a type ("Pexora::CBaseGame"), for log texts.
std::string DemangledName(const std::type_info& type);

template <typename T>
const std::string& TypeName()
{
    static const std::string name = DemangledName(typeid(T));
    return name;
}

// The name without namespaces ("CBaseGame").
template <typename T>
const std::string& ShortTypeName()
{
    static const std::string name = [] {
        const std::string& full = TypeName<T>();
        const size_t colon = full.rfind("::");
        return colon == std::string::npos ? full : full.substr(colon + 2);
    }();
    return name;
}
}  // namespace Platform
