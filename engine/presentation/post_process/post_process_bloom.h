#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/presentation/post_process/post_process_base.h"
#include "engine/presentation/post_process/post_process_blur.h"

namespace VelmoEngine
{
// Extracts the bright parts of at most 720 rows of the input, blurs them with its own blur and hands
// the blurred texture and the intensity to the composer, which adds them. It never replaces the input.
class CPostProcessBloom final : public CPostProcessBase
{
public:
    static constexpr const char* kComposeKeyword = "_BLOOM_ENABLED";
    static constexpr int kMaxRows = 720;

    struct SSoftKnee
    {
        bool useSoftKnee = false;
        float threshold = 0.8f;      // brightness where the glow starts
        float softThreshold = 0.5f;  // share of the threshold over which it fades in
    };

    std::shared_ptr<CPostProcessBlur> blur;
    SSoftKnee softKnee;
    float bloomIntensity = 1.0f;  // in gamma space

    std::string_view ComposeKeyword() const override { return kComposeKeyword; }
    bool IsComposeReady() const override;
    void Init(CPostProcessStack& stack) override;
    void Apply(Platform::CRenderTexture* input, Platform::CRenderTexture*& newInput) override;
    void OnAfterRenderCompleted() override;

    // The size of the last extraction texture. [Units: px]
    glm::ivec2 LastExtractSize() const { return m_lastExtractSize; }

private:
    std::unique_ptr<Platform::CMaterial> m_material;
    glm::ivec2 m_lastExtractSize{0};
};
}  // namespace VelmoEngine
