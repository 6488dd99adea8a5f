/*
 * Grades the frame with a single colour matrix built from offsets, saturation, contrast and
 * brightness. Apply rebuilds the matrix on each call, so changed settings show in the next frame,
 * and draws into a temporary copy that replaces the input until OnAfterRenderCompleted returns it.
 */
#include "engine/presentation/post_process/post_process_color_grade_simple.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/presentation/batching/graphics.h"
#include "engine/presentation/post_process/post_process_shaders.h"
#include "engine/presentation/post_process/render_texture.h"
#include "platform/render3d/material.h"
#include "platform/render3d/render_texture.h"

namespace VelmoEngine
{
namespace
{
constexpr int kColorMatrix = Platform::ShaderPropertyToId("_ColorMatrix");
// The luminance weights of the saturation matrix.
constexpr float kRedWeight = 0.3086f;
constexpr float kGreenWeight = 0.6094f;
constexpr float kBlueWeight = 0.082f;
}  // namespace

glm::mat4 CPostProcessColorGradeSimple::BuildColorMatrix(const SSettings& settings)
{
    const glm::mat4 identity(1.0f);
    const glm::mat4 offsets =
        glm::translate(identity, {settings.ROffset, settings.GOffset, settings.BOffset});
    const float s = settings.saturation;
    const float u = 1.0f - s;
    glm::mat4 saturation(1.0f);
    // The weights add up to 1, so greys keep their value at any saturation. At 1 the matrix is the
    // identity, at 0 all three channels get the same luminance; at 0.5 the red row is 0.6543,
    // 0.3047, 0.041.
    const float weights[] = {kRedWeight * u, kGreenWeight * u, kBlueWeight * u};
    // glm indexes [column][row].
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            saturation[column][row] = weights[column] + (row == column ? s : 0.0f);
    // Scales around mid grey: with a contrast of 2, 0.75 becomes 1.0 while 0.5 stays put.
    const glm::mat4 contrast = glm::translate(identity, glm::vec3(0.5f)) *
                               glm::scale(identity, glm::vec3(settings.contrast)) *
                               glm::translate(identity, glm::vec3(-0.5f));
    // A brightness of 1 changes nothing; 1.2 adds 0.2 to each channel.
    const glm::mat4 brightness = glm::translate(identity, glm::vec3(settings.brightness - 1.0f));
    // Applied from right to left: offsets first, brightness last. The order matters, since
    // contrast also scales the offsets but not the brightness.
    return brightness * contrast * saturation * offsets;
}

void CPostProcessColorGradeSimple::Init(CPostProcessStack& stack)
{
    CPostProcessBase::Init(stack);
    if (!m_material)
        m_material = CPostProcessShaders::MakeMaterial(CPostProcessShaders::kColorCorrectionSimple);
}

void CPostProcessColorGradeSimple::Apply(Platform::CRenderTexture* input, Platform::CRenderTexture*& newInput)
{
    if (!m_material || input == nullptr)
        return;
    // glm stores a matrix column by column; the transpose hands it over row by row.
    m_material->SetMatrix(kColorMatrix, glm::transpose(BuildColorMatrix(settings)));
    m_tempRenderTexture =
        CRenderTexture::GetTemporary(input->Width(), input->Height(), input->DepthBits(),
                                     input->AntiAliasing(), "InputModdedBySimpleColorGrade");
    CGraphics::Blit(input, m_tempRenderTexture, *m_material, 0, true);
    newInput = m_tempRenderTexture;
}

void CPostProcessColorGradeSimple::OnAfterRenderCompleted()
{
    CRenderTexture::ReleaseTemporary(m_tempRenderTexture);
    m_tempRenderTexture = nullptr;
}
}  // namespace VelmoEngine
