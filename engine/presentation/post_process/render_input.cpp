/*
 * Sizes the camera's texture from the current screen.
 */
#include "engine/presentation/post_process/render_input.h"

#include "engine/presentation/widgets/screen.h"

namespace VelmoEngine
{
SRenderImageConfig CRenderInput::GetConfig() const
{
    // Integer division: 1920 x 1080 gives 384 x 216.
    return {kAntiAliasing, CScreen::Width() / kScreenDivisor,  CScreen::Height() / kScreenDivisor,
            kDepthBits,    Platform::ETextureFilter::Bilinear, "Input"};
}
}  // namespace VelmoEngine
