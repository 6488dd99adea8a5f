#pragma once

#include <string>
#include <typeinfo>

namespace Platform
{
// Readable full name of a type ("Pexora::CBaseGame"), for log texts.
std::string DemangledName(const std::type_info& type);
// The same without namespaces ("CBaseGame"), e.g. for the dynamic type of an object.
std::string DemangledShortName(const std::type_info& type);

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
    static const std::string name = DemangledShortName(typeid(T));
    return name;
}
}  // namespace Platform
