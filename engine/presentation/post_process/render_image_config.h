#pragma once

#include <string>

#include "platform/render3d/texture.h"

namespace VelmoEngine
{
// What the camera renders into before the post-process stack.
struct SRenderImageConfig
{
    int aaSteps = 1;  // anti-aliasing samples
    int width = 1;    // [Units: px]
    int height = 1;   // [Units: px]
    int depth = 0;    // depth-buffer bits
    Platform::ETextureFilter filterMode = Platform::ETextureFilter::Bilinear;
    std::string name;
};
}  // namespace VelmoEngine
