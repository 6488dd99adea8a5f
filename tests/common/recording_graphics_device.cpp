/*
 * Turns each draw call into a stored record instead of pixels, so tests can check what was drawn,
 * where and with which material, without a GPU.
 */
#include "tests/common/recording_graphics_device.h"

#include "platform/render3d/shader.h"

namespace PexoraTest
{
void CRecordingGraphicsDevice::Clear(bool /*depth*/, bool colour, const glm::vec4& clearColour)
{
    ++m_clears;
    if (colour)
        m_lastClearColour = clearColour;
}

void CRecordingGraphicsDevice::DrawMesh(const Platform::CMesh& mesh, const glm::mat4& model,
                                        const Platform::CMaterial& material, int pass,
                                        const Platform::CMaterialPropertyBlock* /*block*/,
                                        Platform::SIndexRange range)
{
    SDraw draw;
    // Only the address is kept, so the mesh must still be alive when a test looks into it.
    draw.Mesh = &mesh;
    draw.Range = range;
    // A material without a shader is recorded under an empty name, so DrawsOf("") finds those
    // draws.
    draw.Shader = material.Shader() != nullptr ? material.Shader()->Name() : "";
    draw.Pass = pass;
    draw.Target = m_target;
    draw.TargetSize = m_target != nullptr ? glm::ivec2(m_target->Width(), m_target->Height()) : m_screenSize;
    // A copy, so changing the material for the next draw leaves this record alone.
    draw.Material = material;
    draw.Model = model;
    draw.Mirrored = IsViewMirrored();
    m_draws.push_back(std::move(draw));
    ++m_drawCalls;
}

std::vector<CRecordingGraphicsDevice::SDraw> CRecordingGraphicsDevice::DrawsOf(
    const std::string& shader) const
{
    std::vector<SDraw> found;
    for (const SDraw& draw : m_draws)
        if (draw.Shader == shader)
            found.push_back(draw);
    return found;
}
}  // namespace PexoraTest
