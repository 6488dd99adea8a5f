#pragma once

#include <string_view>

namespace Platform
{
class CCamera;
class CMaterial;
class CMesh;
class CRenderTexture;
class CTexture;
class IGraphicsDevice;
}  // namespace Platform

namespace VelmoEngine
{
// The drawing operations the post-process path shares. They draw through the current render
// system's device; without one (a run with no renderer) they do nothing.
class CGraphics
{
public:
    // Null when no render system exists.
    static Platform::IGraphicsDevice* Device();

    // Corners (-1, -1) to (1, 1), texture coordinates 0 to 1, triangles (0, 2, 1) and (0, 3, 2).
    static const Platform::CMesh& FullScreenQuad();
    // Makes the destination (null = the screen) the target, clears its depth and, when clearTarget,
    // its colour to opaque black, sets the material's "_MainTex" to the source and draws the pass over
    // the mesh (the full-screen quad when none) with identity matrices.
    static void Blit(const Platform::CTexture* source, Platform::CRenderTexture* destination,
                     Platform::CMaterial& material, int pass, bool clearTarget,
                     const Platform::CMesh* mesh = nullptr);
    // Switches a keyword only when its state differs.
    static void TrySetActiveShaderKeyword(Platform::CMaterial& material, std::string_view keyword,
                                          bool state);
    // One render of the camera now. The interface is drawn by its own system after the 3D frame,
    // never by a camera, so no canvas is rebuilt for this render.
    static void RenderCamWithoutUi(Platform::CCamera& camera);
    // Makes the target (null = the screen) active and clears what is asked, colour to opaque black.
    static void SetActiveRenderTextureAndClear(Platform::CRenderTexture* destination, bool clearTarget,
                                               bool clearDepth);
    // The standard formula of the sRGB curve.
    static float GammaToLinearSpace(float value);
};
}  // namespace VelmoEngine
