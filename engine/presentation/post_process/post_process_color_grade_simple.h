#pragma once

#include <memory>

#include <glm/mat4x4.hpp>

#include "engine/presentation/post_process/post_process_base.h"

namespace Platform
{
class CMaterial;
}

namespace VelmoEngine
{
// Colour grading by one 4 x 4 matrix of brightness, contrast, saturation and channel offsets. The
// graded copy replaces the input for the effects after it.
class CPostProcessColorGradeSimple final : public CPostProcessBase
{
public:
    static constexpr const char* kComposeKeyword = "_SIMPLE_COLOR_GRADE";

    struct SSettings
    {
        float brightness = 1.0f;
        float saturation = 1.0f;
        float contrast = 1.0f;
        float ROffset = 0.0f;
        float GOffset = 0.0f;
        float BOffset = 0.0f;
    };

    SSettings settings;

    // M = B x C x S x O for column vectors (r, g, b, 1): offsets first, then saturation, contrast
    // and brightness.
    static glm::mat4 BuildColorMatrix(const SSettings& settings);

    std::string_view ComposeKeyword() const override { return kComposeKeyword; }
    void Init(CPostProcessStack& stack) override;
    void Apply(Platform::CRenderTexture* input, Platform::CRenderTexture*& newInput) override;
    void OnAfterRenderCompleted() override;

private:
    std::unique_ptr<Platform::CMaterial> m_material;
    Platform::CRenderTexture* m_tempRenderTexture = nullptr;
};
}  // namespace VelmoEngine
