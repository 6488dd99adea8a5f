/*
 * Feeds the composer a mask and another effect's blurred texture, drawing nothing itself. Apply
 * looks the blur up every time it runs and notes in m_ready whether it can be used, which
 * IsComposeReady then reports to the composer.
 */
#include "engine/presentation/post_process/post_process_fake_dof.h"

#include "engine/presentation/post_process/post_process_blur.h"
#include "engine/presentation/post_process/post_process_stack.h"
#include "platform/core/log.h"
#include "platform/render3d/shader_property.h"

namespace VelmoEngine
{
namespace
{
constexpr int kDoFMask = Platform::ShaderPropertyToId("_DoFMask");
constexpr int kDoFBlur = Platform::ShaderPropertyToId("_DoFBlur");
}  // namespace

void CPostProcessFakeDoF::Init(CPostProcessStack& stack)
{
    CPostProcessBase::Init(stack);
    // Two fixed slots, mask and blur, which Apply fills by index; Init therefore has to come
    // first.
    m_composeData.assign(2, SComposeData());
}

void CPostProcessFakeDoF::Apply(Platform::CRenderTexture* /*input*/, Platform::CRenderTexture*& /*newInput*/)
{
    // With the blur at index 0 and this effect at 1, 0 < 1 passes; swapped, the test fails.
    const CPostProcessBlurForDoF* blur =
        m_postProcessController != nullptr
            ? m_postProcessController->GetPostProcessModule<CPostProcessBlurForDoF>()
            : nullptr;
    // The blur runs before this effect in the same frame, or it has nothing to give.
    m_ready = blur != nullptr && blur->IsEnabled() && blur->BlurredTexture() != nullptr &&
              m_postProcessController->IndexOf(*blur) < m_postProcessController->IndexOf(*this);
    if (!m_ready)
    {
        if (!m_reportedMissingBlur)
            Platform::CLog::Warning(
                "PostProcess: fake depth of field skipped: no enabled CPostProcessBlurForDoF before it in "
                "the stack");
        m_reportedMissingBlur = true;
        return;
    }
    // Arms the warning again, so each new loss of the blur logs one line rather than one per
    // frame.
    m_reportedMissingBlur = false;
    m_composeData[0] = SComposeData(kDoFMask, dofMask);
    m_composeData[1] = SComposeData(kDoFBlur, blur->BlurredTexture());
}
}  // namespace VelmoEngine
