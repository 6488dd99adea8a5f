/*
 * Runs a frame through the effects as a chain and hands the last texture to the composer. Array
 * order matters, since an effect sees what the earlier ones left.
 */
#include "engine/presentation/post_process/post_process_stack.h"

namespace VelmoEngine
{
void CPostProcessStack::Init()
{
    for (const auto& effect : postProcesses)
        if (!effect->IsInitialized())
            effect->Init(*this);
    if (composer && !composer->IsInitialized())
        composer->Init();
}

void CPostProcessStack::DoCleanup()
{
    for (const auto& effect : postProcesses)
        effect->DoCleanup();
}

void CPostProcessStack::ApplyPostprocess(Platform::CRenderTexture* input)
{
    Platform::CRenderTexture* current = input;
    for (const auto& effect : postProcesses)
    {
        if (!effect->IsEnabled())
            continue;
        // Starts null for each effect; if it stays null, the next effect reads the same texture as
        // this one.
        Platform::CRenderTexture* newInput = nullptr;
        effect->Apply(current, newInput);
        if (newInput != nullptr)
            current = newInput;
    }
    // The whole list goes in, disabled effects included, so that their keywords can be switched
    // off.
    if (composer)
        composer->Compose(current, postProcesses);
}

void CPostProcessStack::OnAfterRenderCompleted()
{
    for (const auto& effect : postProcesses)
        if (effect->IsEnabled())
            effect->OnAfterRenderCompleted();
}

int CPostProcessStack::IndexOf(const CPostProcessBase& effect) const
{
    for (size_t i = 0; i < postProcesses.size(); ++i)
        if (postProcesses[i].get() == &effect)
            return static_cast<int>(i);
    return -1;
}
}  // namespace VelmoEngine
