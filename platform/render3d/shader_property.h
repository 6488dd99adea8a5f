#pragma once

#include <string_view>

#include "platform/core/name_hash.h"

namespace Platform
{
// The id under which materials and property blocks keep a shader property ("_HitParameter"); the
// same name in a shader's source reads it.
constexpr int ShaderPropertyToId(std::string_view name)
{
    return NameHash(name);
}
}  // namespace Platform
