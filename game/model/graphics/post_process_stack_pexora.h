#pragma once

#include <memory>

#include "game/model/graphics/render_input_pexora.h"

namespace VelmoEngine
{
class CPostProcessStack;
}

namespace Pexora
{
// The game camera's post-process stack: a soft bloom on the brightest parts and a livelier colour
// grade over the view rendered at the quality's size, composed onto the screen.
std::shared_ptr<VelmoEngine::CPostProcessStack> MakePostProcessStackPexora(
    CRenderInputPexora::SettingsSource settings);
}  // namespace Pexora
