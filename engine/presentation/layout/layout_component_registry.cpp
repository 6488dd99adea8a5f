/*
 * Holds one process-wide table from type name to entry, which registration fills and lookups read.
 */
#include "engine/presentation/layout/layout_component_registry.h"

#include <map>

namespace VelmoEngine
{
namespace
{
std::map<std::string, CLayoutComponentRegistry::SEntry, std::less<>>& Entries()
{
    // Built on first use, so a registration during another file's static initialisation finds it
    // ready.
    static std::map<std::string, CLayoutComponentRegistry::SEntry, std::less<>> entries;
    return entries;
}
}  // namespace

void CLayoutComponentRegistry::Add(const std::string& type, SEntry entry)
{
    Entries()[type] = std::move(entry);
}

void CLayoutComponentRegistry::Unregister(const std::string& type)
{
    Entries().erase(type);
}

const CLayoutComponentRegistry::SEntry* CLayoutComponentRegistry::Find(const std::string& type)
{
    const auto it = Entries().find(type);
    // The pointer stays valid until Unregister erases that type.
    return it == Entries().end() ? nullptr : &it->second;
}
}  // namespace VelmoEngine
