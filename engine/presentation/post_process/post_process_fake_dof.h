#pragma once

#include "engine/presentation/post_process/post_process_base.h"

namespace Platform
{
class CTexture;
}

namespace VelmoEngine
{
// A fake depth of field: the composer blends towards the blurred texture of the stack's
// CPostProcessBlurForDoF where the mask is white. That blur must come earlier in the stack and be
// enabled; without it the effect is skipped for the frame, with a log line when that starts.
class CPostProcessFakeDoF final : public CPostProcessBase
{
public:
    static constexpr const char* kComposeKeyword = "_DOF_ENABLED";

    const Platform::CTexture* dofMask = nullptr;

    std::string_view ComposeKeyword() const override { return kComposeKeyword; }
    bool IsComposeReady() const override { return isEnabled && m_ready; }
    void Init(CPostProcessStack& stack) override;
    void Apply(Platform::CRenderTexture* input, Platform::CRenderTexture*& newInput) override;

private:
    bool m_ready = false;
    bool m_reportedMissingBlur = false;
};
}  // namespace VelmoEngine
