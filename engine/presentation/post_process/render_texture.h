#pragma once

#include <string_view>

namespace Platform
{
class CRenderTexture;
}

namespace VelmoEngine
{
// Thin wrappers of the platform's temporary render textures (RGBA, bilinear).
class CRenderTexture
{
public:
    // Null when no renderer exists. The name is for readers of the code only.
    static Platform::CRenderTexture* GetTemporary(int width, int height, int depth, int antiAliasing,
                                                  std::string_view name);
    static void ReleaseTemporary(Platform::CRenderTexture* texture);
};
}  // namespace VelmoEngine
