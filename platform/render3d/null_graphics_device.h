#pragma once

#include "platform/render3d/graphics_device.h"

namespace Platform
{
// The device of headless runs and tests: it keeps targets, counts draws and hands out temporaries,
// but draws and reads nothing.
class CNullGraphicsDevice final : public IGraphicsDevice
{
public:
    explicit CNullGraphicsDevice(glm::ivec2 screenSize = {1080, 1920}) : m_screenSize(screenSize) {}

    glm::ivec2 ScreenSize() const override { return m_screenSize; }
    void SetScreenSize(glm::ivec2 size) { m_screenSize = size; }

    void SetRenderTarget(CRenderTexture* target) override { m_target = target; }
    void Clear(bool /*depth*/, bool /*colour*/, const glm::vec4& /*clearColour*/) override {}
    void DrawMesh(const CMesh& /*mesh*/, const glm::mat4& /*model*/, const CMaterial& /*material*/,
                  int /*pass*/, const CMaterialPropertyBlock* /*block*/, SIndexRange /*range*/) override
    {
        ++m_drawCalls;
    }
    bool ReadPixels(const CRenderTexture* /*source*/, SImage& /*out*/) override { return false; }

private:
    glm::ivec2 m_screenSize;
};
}  // namespace Platform
