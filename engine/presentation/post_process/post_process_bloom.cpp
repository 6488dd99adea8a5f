/*
 * Cuts the bright parts out of the frame into a mask, has a separate blur asset soften it, and
 * gives the composer the result with an intensity. Because that blur is not in the stack, Init,
 * Apply and OnAfterRenderCompleted drive it from here. The blurred texture has to outlive Apply,
 * since the composer reads it later in the frame.
 */
#include "engine/presentation/post_process/post_process_bloom.h"

#include <algorithm>
#include <cmath>

#include "engine/presentation/batching/graphics.h"
#include "engine/presentation/post_process/post_process_shaders.h"
#include "engine/presentation/post_process/render_texture.h"
#include "platform/render3d/material.h"
#include "platform/render3d/render_texture.h"

namespace VelmoEngine
{
namespace
{
constexpr std::string_view kSoftKneeKeyword = "_USE_SOFT_KNEE";
constexpr int kFilter = Platform::ShaderPropertyToId("_Filter");
constexpr int kBloomIntensity = Platform::ShaderPropertyToId("_BloomIntensity");
constexpr int kBloomTex = Platform::ShaderPropertyToId("_BloomTex");
constexpr float kKneeEpsilon = 0.00001f;
}  // namespace

void CPostProcessBloom::Init(CPostProcessStack& stack)
{
    CPostProcessBase::Init(stack);
    if (!m_material)
        m_material = CPostProcessShaders::MakeMaterial(CPostProcessShaders::kBloomExtract);
    // The bloom's blur is its own asset, not one of the stack's effects.
    if (blur && !blur->IsInitialized())
        blur->Init(stack);
    // Two slots are made up front because Apply writes them by index.
    m_composeData.assign(2, SComposeData());
}

bool CPostProcessBloom::IsComposeReady() const
{
    return isEnabled && blur && blur->BlurredTexture() != nullptr;
}

void CPostProcessBloom::Apply(Platform::CRenderTexture* input, Platform::CRenderTexture*& /*newInput*/)
{
    if (!m_material || !blur || input == nullptr)
        return;
    CGraphics::TrySetActiveShaderKeyword(*m_material, kSoftKneeKeyword, softKnee.useSoftKnee);
    if (softKnee.useSoftKnee)
    {
        const float t = softKnee.threshold;
        const float k = t * softKnee.softThreshold;
        // With a threshold of 0.8 and a soft share of 0.5, k is 0.4 and the vector is about (0.8,
        // 0.4, 0.8, 0.625). The epsilon keeps the last term finite when k is 0.
        m_material->SetVector(kFilter, glm::vec4(t, t - k, 2.0f * k, 0.25f / (k + kKneeEpsilon)));
    }
    const auto inputHeight = static_cast<float>(input->Height());
    // A 2560 x 1440 input gives 720 rows and a width of 1280; an input of 720 rows or fewer keeps
    // its size.
    const float rows = std::min(inputHeight, static_cast<float>(kMaxRows));
    m_lastExtractSize = {
        static_cast<int>(std::floor(rows / inputHeight * static_cast<float>(input->Width()))),
        static_cast<int>(std::floor(rows))};
    Platform::CRenderTexture* bright =
        CRenderTexture::GetTemporary(m_lastExtractSize.x, m_lastExtractSize.y, 0, 1, "BloomMask");
    CGraphics::Blit(input, bright, *m_material, 0, true);
    Platform::CRenderTexture* unchanged = nullptr;
    blur->Apply(bright, unchanged);
    // The blur's result lives in its own level textures, so the mask can go back at once.
    CRenderTexture::ReleaseTemporary(bright);
    m_composeData[0] = SComposeData(kBloomIntensity, CGraphics::GammaToLinearSpace(bloomIntensity));
    m_composeData[1] = SComposeData(kBloomTex, blur->BlurredTexture());
}

void CPostProcessBloom::OnAfterRenderCompleted()
{
    if (blur)
        blur->OnAfterRenderCompleted();
}
}  // namespace VelmoEngine
