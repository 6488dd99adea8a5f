/*
 * Describes the render target, taking its size from the player's settings or, without them, from
 * the screen.
 */
#include "game/model/graphics/render_input_pexora.h"

#include "game/model/player_data/player_data_settings.h"
#include "platform/device/graphics_settings.h"

namespace Pexora
{
VelmoEngine::SRenderImageConfig CRenderInputPexora::GetConfig() const
{
    // The test comes first because calling an empty std::function throws.
    const CPlayerDataSettings* settings = settingsSource ? settingsSource() : nullptr;
    const Vector2Int size =
        settings != nullptr ? settings->RawScreenSize() : Platform::CGraphicsSettings::Get().ScreenSize();
    return {kAntiAliasing, size.x, size.y, kDepthBits, Platform::ETextureFilter::Bilinear, "Input"};
}
}  // namespace Pexora
