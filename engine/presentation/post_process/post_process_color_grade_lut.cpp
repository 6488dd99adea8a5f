/*
 * Recolours the frame through a look-up texture into a temporary copy, which then stands in for
 * the input. When the material, input or table is missing, Apply leaves newInput alone and later
 * effects go on with the ungraded texture.
 */
#include "engine/presentation/post_process/post_process_color_grade_lut.h"

#include "engine/presentation/batching/graphics.h"
#include "engine/presentation/post_process/post_process_shaders.h"
#include "engine/presentation/post_process/render_texture.h"
#include "platform/core/log.h"
#include "platform/render3d/material.h"
#include "platform/render3d/render_texture.h"

namespace VelmoEngine
{
namespace
{
constexpr int kLut = Platform::ShaderPropertyToId("_LUT");
}  // namespace

void CPostProcessColorGradeLUT::Init(CPostProcessStack& stack)
{
    CPostProcessBase::Init(stack);
    if (!m_material)
        m_material = CPostProcessShaders::MakeMaterial(CPostProcessShaders::kLutColorGrading);
}

void CPostProcessColorGradeLUT::Apply(Platform::CRenderTexture* input, Platform::CRenderTexture*& newInput)
{
    if (!m_material || input == nullptr)
        return;
    // Grading through a missing table would paint the view white.
    if (lutTexture == nullptr)
    {
        // The flag is not reset, so a missing table is logged once per effect object and not each
        // frame.
        if (!m_reportedMissingLut)
            Platform::CLog::Warning("PostProcess: LUT colour grading skipped: it has no LUT texture");
        m_reportedMissingLut = true;
        return;
    }
    m_material->SetTexture(kLut, lutTexture);
    // The copy matches the input's size, depth and antialiasing because later effects use it in
    // the input's place.
    m_tempRenderTexture = CRenderTexture::GetTemporary(input->Width(), input->Height(), input->DepthBits(),
                                                       input->AntiAliasing(), "InputModdedByLUTColorGrade");
    CGraphics::Blit(input, m_tempRenderTexture, *m_material, 0, true);
    newInput = m_tempRenderTexture;
}

void CPostProcessColorGradeLUT::OnAfterRenderCompleted()
{
    // Released here and not in Apply, as the effects that follow still read it.
    CRenderTexture::ReleaseTemporary(m_tempRenderTexture);
    m_tempRenderTexture = nullptr;
}
}  // namespace VelmoEngine
