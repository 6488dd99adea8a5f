/*
 * Keeps float overrides as a flat list of id and value pairs, searched from the front.
 */
#include "platform/render/material_properties.h"

namespace Platform
{
void CMaterialPropertyBlock::SetFloat(int id, float value)
{
    for (auto& [key, stored] : m_floats)
        if (key == id)
        {
            stored = value;
            return;
        }
    // Reached only for a new id, so an id appears at most once.
    m_floats.emplace_back(id, value);
}

std::optional<float> CMaterialPropertyBlock::FindFloat(int id) const
{
    for (const auto& [key, stored] : m_floats)
        if (key == id)
            return stored;
    return std::nullopt;
}
}  // namespace Platform
