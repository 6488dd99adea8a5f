/*
 * Builds the render image config on demand, reading the screen size from the settings at each call
 * and caching nothing.
 */
#include "game/model/render_input_pexora.h"

#include "game/model/player_data_settings.h"

namespace Pexora
{
VelmoEngine::SRenderImageConfig CRenderInputPexora::GetConfig() const
{
    const Vector2Int size = settings.RawScreenSize();
    return {kAntiAliasing, size.x, size.y, kDepthBits, Platform::ETextureFilter::Bilinear, "Input"};
}
}  // namespace Pexora
