/*
 * Turns a std::type_info into readable text with the C++ ABI demangler, falling back to the raw
 * name, and cuts off the namespaces for the short form.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform
{
std::string DemangledName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates this buffer with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string DemangledShortName(const std::type_info& type)
{
    std::string full = DemangledName(type);
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}
}  // namespace Platform
