/*
 * Stores a renderer's materials and resolves a float from the property block, then from the first
 * material that has it.
 */
#include "platform/effects/renderer.h"

namespace Platform
{
// Adding another material may reallocate the vector and invalidate references returned earlier.
CMaterial& CRenderer::AddMaterial(std::string name)
{
    return m_materials.emplace_back(std::move(name));
}

float CRenderer::GetFloat(int id) const
{
    if (const auto value = m_block.FindFloat(id))
        return *value;
    for (const CMaterial& material : m_materials)
        if (const auto value = material.FindFloat(id))
            return *value;
    return 0.0f;
}
}  // namespace Platform
