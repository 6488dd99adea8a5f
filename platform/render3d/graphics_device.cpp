/*
 * Runs a full-screen pass by setting target, material and matrices before a single draw; all three
 * keep what was set afterwards.
 */
#include "platform/render3d/graphics_device.h"

#include "platform/render3d/mesh_primitives.h"

namespace Platform
{
void IGraphicsDevice::Blit(const CTexture* source, CRenderTexture* destination, CMaterial& material, int pass,
                           bool clearTarget, const CMesh* mesh)
{
    static constexpr int kMainTex = ShaderPropertyToId("_MainTex");
    SetRenderTarget(destination);
    Clear(true, clearTarget, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    material.SetTexture(kMainTex, source);
    const glm::mat4 identity(1.0f);
    // Also puts the mirrored flag back to false, so a previous camera's winding does not carry
    // over.
    SetViewProjection(identity);
    DrawMesh(mesh != nullptr ? *mesh : *CMeshPrimitives::FullScreenQuad(), identity, material, pass);
}
}  // namespace Platform
