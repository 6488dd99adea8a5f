/*
 * Draws its mesh once per material at its object's place, or hands its static batch to the context
 * instead, and tells that batch to forget it on destruction.
 */
#include "platform/render3d/mesh_renderer.h"

#include "platform/object/transform.h"
#include "platform/render3d/graphics_device.h"
#include "platform/render3d/static_batch.h"

namespace Platform
{
CMeshRenderer::~CMeshRenderer()
{
    if (m_batch)
        m_batch->Forget(*this);
}

void CMeshRenderer::Render(CRenderContext& context)
{
    if (m_batch)
    {
        context.AddStaticBatch(*m_batch);
        return;
    }
    if (!m_mesh)
        return;
    const glm::mat4 model = Transform().LocalToWorld();
    // Null stands for a block without properties.
    const CMaterialPropertyBlock* block = PropertyBlock().IsEmpty() ? nullptr : &PropertyBlock();
    for (const CMaterial& material : Materials())
        context.Device().DrawMesh(*m_mesh, model, material, 0, block);
}
}  // namespace Platform
