#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/material_properties.h"

namespace Platform
{
// A renderer's own copy of a material: its shader keywords and float properties. Headless, so it only
// keeps the values a shader would read.
class CMaterial
{
public:
    explicit CMaterial(std::string name = "Default");

    const std::string& Name() const { return m_name; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    void SetFloat(int id, float value) { m_floats.SetFloat(id, value); }
    // 0 for a property never set.
    float GetFloat(int id) const { return m_floats.GetFloat(id); }
    std::optional<float> FindFloat(int id) const { return m_floats.FindFloat(id); }

private:
    static constexpr size_t kTypicalKeywords = 4;

    std::string m_name;
    // A keyword once enabled keeps its entry, so switching it again allocates nothing.
    std::vector<std::pair<std::string, bool>> m_keywords;
    CMaterialPropertyBlock m_floats;
};
}  // namespace Platform
