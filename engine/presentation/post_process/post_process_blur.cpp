/*
 * Blurs a texture by drawing it down a chain of ever smaller temporary textures and back up the
 * same chain. Apply returns the smaller levels as it climbs and keeps the largest as the frame's
 * result, which stays valid until OnAfterRenderCompleted. Each pass goes through the virtual Blit,
 * so the depth of field variant changes what is drawn by swapping in a mesh, without touching the
 * chain.
 */
#include "engine/presentation/post_process/post_process_blur.h"

#include <algorithm>
#include <cmath>

#include "engine/presentation/batching/graphics.h"
#include "engine/presentation/post_process/post_process_shaders.h"
#include "engine/presentation/post_process/render_texture.h"
#include "platform/render3d/material.h"
#include "platform/render3d/mesh.h"
#include "platform/render3d/render_texture.h"

namespace VelmoEngine
{
namespace
{
constexpr int kPixelOffset = Platform::ShaderPropertyToId("_PixelOffset");
constexpr int kDownsamplePass = 0;
constexpr int kUpsamplePass = 1;

// Two bands, the bottom and the top quarter of the screen, showing the bottom and top fifth of the source.
std::shared_ptr<const Platform::CMesh> MakeBandMesh()
{
    const glm::vec2 positions[] = {{-1, -1},   {-1, -0.5f}, {1, -0.5f}, {1, -1},
                                   {-1, 0.5f}, {-1, 1},     {1, 1},     {1, 0.5f}};
    const glm::vec2 uvs[] = {{0, 0}, {0, 0.2f}, {1, 0.2f}, {1, 0}, {0, 0.8f}, {0, 1}, {1, 1}, {1, 0.8f}};
    std::vector<Platform::SMeshVertex> vertices(8);
    for (size_t i = 0; i < vertices.size(); ++i)
    {
        vertices[i].Position = glm::vec3(positions[i], 0.0f);
        vertices[i].Uv = uvs[i];
    }
    // Vertices 0 to 3 form the bottom band and 4 to 7 the top one, two triangles each.
    return std::make_shared<const Platform::CMesh>(std::move(vertices),
                                                   std::vector<uint32_t>{0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6});
}
}  // namespace

void CPostProcessBlur::Init(CPostProcessStack& stack)
{
    CPostProcessBase::Init(stack);
    // The alpha choice is read when the material is first made; changing bloomAlphaChannel
    // afterwards has no effect on it.
    if (!m_material)
        m_material = CPostProcessShaders::MakeMaterial(
            bloomAlphaChannel ? CPostProcessShaders::kBlurKawaseWithAlpha : CPostProcessShaders::kBlurKawase);
}

void CPostProcessBlur::Apply(Platform::CRenderTexture* input, Platform::CRenderTexture*& /*newInput*/)
{
    if (!m_material || input == nullptr)
        return;
    m_material->SetFloat(kPixelOffset, pixelOffset);
    const auto inputHeight = static_cast<float>(input->Height());
    // A 2560 x 1440 input with a share of 0.5 starts at 360 rows and a width of 640. The outer min
    // stops a share above 1 from enlarging the input.
    const float rows =
        std::min(initialDownsample * std::min(inputHeight, static_cast<float>(kMaxRows)), inputHeight);
    int width =
        std::max(1, static_cast<int>(std::floor(rows / inputHeight * static_cast<float>(input->Width()))));
    int height = std::max(1, static_cast<int>(std::floor(rows)));

    // Each level halves the size; levels that would fall below 1 x 1 are not made.
    int iterations = std::clamp(downsampleIterations, 1, static_cast<int>(kMaxIterations));
    // The shift gives the size of the last level. With 4 iterations and a height of 5, 5 >> 3 is
    // 0, so 3 levels run, of heights 5, 2 and 1.
    while (iterations > 1 && ((width >> (iterations - 1)) < 1 || (height >> (iterations - 1)) < 1))
        --iterations;
    m_lastIterations = iterations;

    const Platform::CTexture* previous = input;
    for (int i = 0; i < iterations; ++i)
    {
        Platform::CRenderTexture* level = CRenderTexture::GetTemporary(width, height, 0, 1, "Blur");
        m_cachedTextures[static_cast<size_t>(i)] = level;
        Blit(previous, level, *m_material, kDownsamplePass, true);
        previous = level;
        width /= 2;
        height /= 2;
    }
    // Four levels go 3 to 2, 2 to 1, 1 to 0. A smaller level is released once drawn from, but its
    // pointer stays in the array. With a single level the loop is skipped and the downsampled
    // texture is the result.
    for (int i = iterations - 2; i >= 0; --i)
    {
        Platform::CRenderTexture* smaller = m_cachedTextures[static_cast<size_t>(i + 1)];
        Blit(smaller, m_cachedTextures[static_cast<size_t>(i)], *m_material, kUpsamplePass, true);
        CRenderTexture::ReleaseTemporary(smaller);
    }
    m_blurredTexture = m_cachedTextures[0];
}

void CPostProcessBlur::OnAfterRenderCompleted()
{
    // Level 0 is the one texture Apply did not give back itself.
    CRenderTexture::ReleaseTemporary(m_blurredTexture);
    m_blurredTexture = nullptr;
}

void CPostProcessBlur::Blit(const Platform::CTexture* source, Platform::CRenderTexture* destination,
                            Platform::CMaterial& material, int pass, bool clearTarget)
{
    CGraphics::Blit(source, destination, material, pass, clearTarget);
}

CPostProcessBlurForDoF::CPostProcessBlurForDoF() : m_dofBlitMesh(MakeBandMesh()) {}

void CPostProcessBlurForDoF::Blit(const Platform::CTexture* source, Platform::CRenderTexture* destination,
                                  Platform::CMaterial& material, int pass, bool clearTarget)
{
    // The passes clear their target, so what lies between the bands holds no leftovers from a
    // reused texture.
    CGraphics::Blit(source, destination, material, pass, clearTarget, m_dofBlitMesh.get());
}
}  // namespace VelmoEngine
