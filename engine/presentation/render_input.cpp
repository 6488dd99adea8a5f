/*
 * Derives the camera texture's size from the screen at each call.
 */
#include "engine/presentation/render_input.h"

#include "engine/presentation/screen.h"

namespace VelmoEngine
{
SRenderImageConfig CRenderInput::GetConfig() const
{
    // The division drops the remainder: 1366 / 5 gives 273.
    return {kAntiAliasing, CScreen::Width() / kScreenDivisor,  CScreen::Height() / kScreenDivisor,
            kDepthBits,    Platform::ETextureFilter::Bilinear, "Input"};
}
}  // namespace VelmoEngine
