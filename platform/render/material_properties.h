#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/name_hash.h"

namespace Platform
{
// The id under which materials and property blocks keep a shader property ("_HitParameter").
constexpr int ShaderPropertyToId(std::string_view name)
{
    return NameHash(name);
}

// Values that one renderer draws with instead of its materials' own, so many renderers can share a
// material and still flash or fade one by one. Setting a value again reuses its slot.
class CMaterialPropertyBlock
{
public:
    CMaterialPropertyBlock() { m_floats.reserve(kTypicalProperties); }

    void SetFloat(int id, float value);
    std::optional<float> FindFloat(int id) const;
    // 0 for a property the block does not hold.
    float GetFloat(int id) const { return FindFloat(id).value_or(0.0f); }
    bool IsEmpty() const { return m_floats.empty(); }
    void Clear() { m_floats.clear(); }

private:
    static constexpr size_t kTypicalProperties = 4;

    std::vector<std::pair<int, float>> m_floats;
};
}  // namespace Platform
