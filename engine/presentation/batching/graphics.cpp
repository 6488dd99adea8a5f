/*
 * Thin drawing helpers that fetch the current render system at the time of the call and quietly
 * skip the drawing when there is none. Nothing is cached here, so a change of render system takes
 * effect at the next call. The keyword and colour helpers need no device.
 */
#include "engine/presentation/batching/graphics.h"

#include <cmath>

#include "platform/render3d/graphics_device.h"
#include "platform/render3d/mesh_primitives.h"
#include "platform/render3d/render_system.h"

namespace VelmoEngine
{
Platform::IGraphicsDevice* CGraphics::Device()
{
    Platform::CRenderSystem* system = Platform::CRenderSystem::Current();
    return system != nullptr ? &system->Device() : nullptr;
}

const Platform::CMesh& CGraphics::FullScreenQuad()
{
    return *Platform::CMeshPrimitives::FullScreenQuad();
}

void CGraphics::Blit(const Platform::CTexture* source, Platform::CRenderTexture* destination,
                     Platform::CMaterial& material, int pass, bool clearTarget, const Platform::CMesh* mesh)
{
    if (Platform::IGraphicsDevice* device = Device())
        device->Blit(source, destination, material, pass, clearTarget, mesh);
}

void CGraphics::TrySetActiveShaderKeyword(Platform::CMaterial& material, std::string_view keyword, bool state)
{
    // Leaves the material untouched when the keyword is already in the wanted state.
    if (material.IsKeywordEnabled(keyword) != state)
        material.SetKeyword(keyword, state);
}

void CGraphics::RenderCamWithoutUi(Platform::CCamera& camera)
{
    if (Platform::CRenderSystem* system = Platform::CRenderSystem::Current())
        system->Render(camera);
}

void CGraphics::SetActiveRenderTextureAndClear(Platform::CRenderTexture* destination, bool clearTarget,
                                               bool clearDepth)
{
    Platform::IGraphicsDevice* device = Device();
    if (device == nullptr)
        return;
    // The target is set first, so that the clear falls on it and not on the previous one.
    device->SetRenderTarget(destination);
    device->Clear(clearDepth, clearTarget, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

float CGraphics::GammaToLinearSpace(float value)
{
    // The linear part of the curve also takes zero and negative values, which keeps negative bases
    // out of pow.
    if (value <= 0.04045f)
        return value / 12.92f;
    // Example: 0.5 gives about 0.214. Values above 1 are not clamped.
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}
}  // namespace VelmoEngine
