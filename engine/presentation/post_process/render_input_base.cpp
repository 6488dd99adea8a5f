/*
 * Borrows the camera's texture from the device's pool of temporaries and gives it back.
 */
#include "engine/presentation/post_process/render_input_base.h"

#include "engine/presentation/batching/graphics.h"
#include "platform/render3d/graphics_device.h"

namespace VelmoEngine
{
Platform::CRenderTexture* CRenderInputBase::GetRenderInput() const
{
    Platform::IGraphicsDevice* device = CGraphics::Device();
    if (device == nullptr)
        return nullptr;
    // Asked for on every call, so a size that follows the screen is picked up at the next render.
    const SRenderImageConfig config = GetConfig();
    return device->Temporaries().GetTemporary(
        {config.width, config.height, config.depth, config.aaSteps, config.filterMode});
}

void CRenderInputBase::ReturnRenderTexture(Platform::CRenderTexture* texture) const
{
    // Without a device there is no pool to return to, and the call does nothing.
    if (Platform::IGraphicsDevice* device = CGraphics::Device())
        device->Temporaries().ReleaseTemporary(texture);
}
}  // namespace VelmoEngine
