#pragma once

#include <memory>
#include <vector>

#include "engine/presentation/post_process/post_process_base.h"
#include "engine/presentation/post_process/post_process_composer.h"
#include "engine/presentation/post_process/render_input_base.h"

namespace VelmoEngine
{
// The effects run over the rendered view each frame, in array order, the composer that draws the
// result and the render input the camera renders into (designer data).
class CPostProcessStack
{
public:
    std::vector<std::shared_ptr<CPostProcessBase>> postProcesses;
    std::shared_ptr<CPostProcessComposer> composer;
    std::shared_ptr<CRenderInputBase> renderInput;

    // Every effect not yet initialised, then the composer when it is not.
    void Init();
    void DoCleanup();

    // Runs the enabled effects over the input, each on the texture the ones before it left, then
    // composes the result.
    void ApplyPostprocess(Platform::CRenderTexture* input);
    // The enabled effects give back their textures of the frame.
    void OnAfterRenderCompleted();

    // The first effect that is a T, or null.
    template <typename T>
    T* GetPostProcessModule() const
    {
        for (const auto& effect : postProcesses)
            if (auto* typed = dynamic_cast<T*>(effect.get()))
                return typed;
        return nullptr;
    }
    // The effect's place in the array; -1 when it is not there.
    int IndexOf(const CPostProcessBase& effect) const;
};
}  // namespace VelmoEngine
