/*
 * Keeps a material's keyword list and compares materials. Keywords are searched linearly by name,
 * and one without an entry counts as off, a rule that setting, reading and comparing share.
 */
#include "platform/render3d/material.h"

#include <algorithm>

#include "platform/render3d/shader.h"

namespace Platform
{
CMaterial::CMaterial(std::string name) : m_name(std::move(name))
{
    m_keywords.reserve(kTypicalKeywords);
}

CMaterial::CMaterial(const CShader* shader) : CMaterial(shader != nullptr ? shader->Name() : "Default")
{
    m_shader = shader;
}

CMaterial::CMaterial(const CMaterial& other)
    : m_name(other.m_name), m_shader(other.m_shader), m_properties(other.m_properties)
{
    // Room is reserved before assigning because a copied vector need not keep spare capacity; with
    // two keywords copied, two more still fit without allocating.
    m_keywords.reserve(std::max(kTypicalKeywords, other.m_keywords.size()));
    m_keywords = other.m_keywords;
}

CMaterial& CMaterial::operator=(const CMaterial& other)
{
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_shader = other.m_shader;
    m_keywords.reserve(std::max(kTypicalKeywords, other.m_keywords.size()));
    m_keywords = other.m_keywords;
    m_properties = other.m_properties;
    return *this;
}

void CMaterial::EnableKeyword(std::string_view keyword)
{
    SetKeyword(keyword, true);
}

void CMaterial::DisableKeyword(std::string_view keyword)
{
    SetKeyword(keyword, false);
}

void CMaterial::SetKeyword(std::string_view keyword, bool enabled)
{
    for (auto& [name, state] : m_keywords)
        if (name == keyword)
        {
            state = enabled;
            return;
        }
    // Switching off an unknown keyword stores nothing, as a missing entry already reads as off.
    if (enabled)
        m_keywords.emplace_back(std::string(keyword), true);
}

bool CMaterial::IsKeywordEnabled(std::string_view keyword) const
{
    for (const auto& [name, enabled] : m_keywords)
        if (name == keyword)
            return enabled;
    return false;
}

bool CMaterial::DrawsLike(const CMaterial& other) const
{
    if (m_shader != other.m_shader || !m_properties.HasSameValues(other.m_properties))
        return false;
    // Both lists are walked because either may hold entries the other lacks. An entry that is off
    // matches a missing one, while a keyword that is on and listed only in the other material is
    // caught by the second loop.
    for (const auto& [name, enabled] : m_keywords)
        if (enabled != other.IsKeywordEnabled(name))
            return false;
    for (const auto& [name, enabled] : other.m_keywords)
        if (enabled != IsKeywordEnabled(name))
            return false;
    return true;
}
}  // namespace Platform
