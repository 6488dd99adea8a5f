#pragma once

#include <memory>

#include "engine/presentation/post_process/post_process_base.h"

namespace Platform
{
class CMaterial;
class CTexture;
}  // namespace Platform

namespace VelmoEngine
{
// Colour grading through a look-up texture: a strip of size x size slices, red across each slice,
// green upwards and blue from slice to slice. The graded copy replaces the input for the effects after it.
class CPostProcessColorGradeLUT final : public CPostProcessBase
{
public:
    const Platform::CTexture* lutTexture = nullptr;

    void Init(CPostProcessStack& stack) override;
    void Apply(Platform::CRenderTexture* input, Platform::CRenderTexture*& newInput) override;
    void OnAfterRenderCompleted() override;

private:
    std::unique_ptr<Platform::CMaterial> m_material;
    Platform::CRenderTexture* m_tempRenderTexture = nullptr;
    bool m_reportedMissingLut = false;
};
}  // namespace VelmoEngine
