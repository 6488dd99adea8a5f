#pragma once

#include "engine/presentation/post_process/render_image_config.h"

namespace Platform
{
class CRenderTexture;
}

namespace VelmoEngine
{
// Decides the texture the game camera renders into (designer data).
class CRenderInputBase
{
public:
    virtual ~CRenderInputBase() = default;

    virtual SRenderImageConfig GetConfig() const = 0;

    // A temporary render texture of the config; null when no renderer exists.
    Platform::CRenderTexture* GetRenderInput() const;
    void ReturnRenderTexture(Platform::CRenderTexture* texture) const;
};
}  // namespace VelmoEngine
