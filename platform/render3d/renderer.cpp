/*
 * Keeps the list of active renderers that the render system walks, and holds each renderer's
 * materials and value lookup. Renderers enter the list on activation and leave it on deactivation.
 */
#include "platform/render3d/renderer.h"

#include <algorithm>

namespace Platform
{
namespace
{
std::vector<CRenderer*>& ActiveList()
{
    static std::vector<CRenderer*> renderers;
    return renderers;
}
}  // namespace

void CRenderContext::AddStaticBatch(CStaticBatch& batch)
{
    if (std::find(m_batches.begin(), m_batches.end(), &batch) == m_batches.end())
        m_batches.push_back(&batch);
}

CMaterial& CRenderer::AddMaterial(std::string name)
{
    // The materials sit in a vector, so adding another may move them and invalidate references
    // returned earlier.
    return m_materials.emplace_back(std::move(name));
}

CMaterial& CRenderer::AddMaterial(const CMaterial& material)
{
    return m_materials.emplace_back(material);
}

float CRenderer::GetFloat(int id) const
{
    // Tests whether a value is present, not what it is: a 0 in the block still hides a material's
    // 1. After the block, the first material that has the value decides.
    if (const auto value = m_block.FindFloat(id))
        return *value;
    for (const CMaterial& material : m_materials)
        if (const auto value = material.FindFloat(id))
            return *value;
    return 0.0f;
}

const std::vector<CRenderer*>& CRenderer::ActiveRenderers()
{
    return ActiveList();
}

void CRenderer::Render(CRenderContext& /*context*/) {}

void CRenderer::OnActivate()
{
    ActiveList().push_back(this);
}

void CRenderer::OnDeactivate()
{
    std::erase(ActiveList(), this);
}
}  // namespace Platform
