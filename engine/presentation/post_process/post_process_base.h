#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/presentation/post_process/compose_data.h"

namespace Platform
{
class CRenderTexture;
}

namespace VelmoEngine
{
class CPostProcessStack;

// One effect of the post-process stack (designer data). Each rendered frame an enabled effect works on
// the current texture in Apply, may hand a new texture to the effects after it, and hands the composer
// a keyword and inputs; its own temporary textures go back in OnAfterRenderCompleted.
class CPostProcessBase
{
public:
    virtual ~CPostProcessBase() = default;

    bool isEnabled = true;

    bool IsEnabled() const { return isEnabled; }
    bool IsInitialized() const { return m_isInitialized; }
    // The composer keyword the effect switches; empty when it has none.
    virtual std::string_view ComposeKeyword() const { return {}; }
    virtual std::span<const SComposeData> ComposeData() const { return m_composeData; }
    // Whether the composer's keyword goes on: the effect is enabled and had what it needs this frame.
    virtual bool IsComposeReady() const { return isEnabled; }
    virtual void DoCleanup() {}
    // The asset was switched off: it is initialised again when next installed.
    virtual void OnAssetDisabled() { m_isInitialized = false; }
    virtual void Init(CPostProcessStack& stack)
    {
        m_postProcessController = &stack;
        m_isInitialized = true;
    }
    virtual void OnAfterRenderCompleted() {}
    // newInput: the texture the following effects work on, or null to keep the input.
    virtual void Apply(Platform::CRenderTexture* input, Platform::CRenderTexture*& newInput) = 0;

protected:
    CPostProcessStack* m_postProcessController = nullptr;  // the stack the effect is installed in
    std::vector<SComposeData> m_composeData;
    bool m_isInitialized = false;
};
}  // namespace VelmoEngine
