#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/presentation/layout/layout_fields.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
// The game's components that layouts may name by class ("CMenuWorld"): the game registers one
// short bind function per class, which reads the component's fields and the nodes it refers to.
// A bind function also runs on a detached scratch copy when layouts are only checked, so it only
// sets fields.
class CLayoutComponentRegistry
{
public:
    struct SEntry
    {
        std::function<std::unique_ptr<Platform::CComponent>()> Make;
        std::function<void(Platform::CComponent&, const CLayoutFields&)> Bind;
    };

    template <typename T>
    static void Register(const std::string& type, std::function<void(T&, const CLayoutFields&)> bind)
    {
        Add(type, {[] { return std::make_unique<T>(); },
                   [bind = std::move(bind)](Platform::CComponent& component, const CLayoutFields& fields)
                   { bind(static_cast<T&>(component), fields); }});
    }
    static void Unregister(const std::string& type);
    // Null for a type nobody registered.
    static const SEntry* Find(const std::string& type);

private:
    static void Add(const std::string& type, SEntry entry);
};
}  // namespace VelmoEngine
