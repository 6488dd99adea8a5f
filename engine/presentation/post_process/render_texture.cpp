/*
 * Forwards requests for temporary textures to the graphics device's pool, with bilinear filtering
 * fixed. A texture obtained here should go back through ReleaseTemporary once its last reader is
 * done.
 */
#include "engine/presentation/post_process/render_texture.h"

#include "engine/presentation/batching/graphics.h"
#include "platform/render3d/graphics_device.h"

namespace VelmoEngine
{
Platform::CRenderTexture* CRenderTexture::GetTemporary(int width, int height, int depth, int antiAliasing,
                                                       std::string_view /*name*/)
{
    Platform::IGraphicsDevice* device = CGraphics::Device();
    if (device == nullptr)
        return nullptr;
    return device->Temporaries().GetTemporary(
        {width, height, depth, antiAliasing, Platform::ETextureFilter::Bilinear});
}

void CRenderTexture::ReleaseTemporary(Platform::CRenderTexture* texture)
{
    // The device is looked up again, so a release after it has gone is a no-op.
    if (Platform::IGraphicsDevice* device = CGraphics::Device())
        device->Temporaries().ReleaseTemporary(texture);
}
}  // namespace VelmoEngine
