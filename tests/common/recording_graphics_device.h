#pragma once

#include <string>
#include <vector>

#include "platform/render3d/graphics_device.h"

namespace PexoraTest
{
// A headless graphics device that records every clear and draw, with the target it went to.
class CRecordingGraphicsDevice final : public Platform::IGraphicsDevice
{
public:
    struct SDraw
    {
        const Platform::CMesh* Mesh = nullptr;
        Platform::SIndexRange Range;
        std::string Shader;  // empty for a material without one
        int Pass = 0;
        Platform::CRenderTexture* Target = nullptr;  // null: the screen
        glm::ivec2 TargetSize{0};
        Platform::CMaterial Material;  // as it was at the draw
        glm::mat4 Model{1.0f};
        bool Mirrored = false;
    };

    explicit CRecordingGraphicsDevice(glm::ivec2 screenSize = {540, 960}) : m_screenSize(screenSize) {}

    glm::ivec2 ScreenSize() const override { return m_screenSize; }
    void SetRenderTarget(Platform::CRenderTexture* target) override { m_target = target; }
    void Clear(bool depth, bool colour, const glm::vec4& clearColour) override;
    void DrawMesh(const Platform::CMesh& mesh, const glm::mat4& model, const Platform::CMaterial& material,
                  int pass, const Platform::CMaterialPropertyBlock* block,
                  Platform::SIndexRange range) override;
    bool ReadPixels(const Platform::CRenderTexture* /*source*/, Platform::SImage& /*out*/) override
    {
        return false;
    }

    const std::vector<SDraw>& Draws() const { return m_draws; }
    // Draws with that shader, in order.
    std::vector<SDraw> DrawsOf(const std::string& shader) const;
    int ClearCount() const { return m_clears; }
    const glm::vec4& LastClearColour() const { return m_lastClearColour; }
    void Forget()
    {
        m_draws.clear();
        m_clears = 0;
    }

private:
    glm::ivec2 m_screenSize;
    std::vector<SDraw> m_draws;
    int m_clears = 0;
    glm::vec4 m_lastClearColour{0.0f};
};
}  // namespace PexoraTest
