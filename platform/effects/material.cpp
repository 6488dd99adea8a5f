/*
 * Keeps shader keywords as a short list of names and switches found by linear search: enabling
 * adds a missing entry, disabling only flips one that exists.
 */
#include "platform/effects/material.h"

namespace Platform
{
CMaterial::CMaterial(std::string name) : m_name(std::move(name))
{
    m_keywords.reserve(kTypicalKeywords);
}

void CMaterial::EnableKeyword(std::string_view keyword)
{
    for (auto& [name, enabled] : m_keywords)
        if (name == keyword)
        {
            enabled = true;
            return;
        }
    m_keywords.emplace_back(std::string(keyword), true);
}

void CMaterial::DisableKeyword(std::string_view keyword)
{
    for (auto& [name, enabled] : m_keywords)
        if (name == keyword)
            enabled = false;
}

bool CMaterial::IsKeywordEnabled(std::string_view keyword) const
{
    for (const auto& [name, enabled] : m_keywords)
        if (name == keyword)
            return enabled;
    // A keyword that was never enabled has no entry and counts as off.
    return false;
}
}  // namespace Platform
