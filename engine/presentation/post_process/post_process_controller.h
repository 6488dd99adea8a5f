#pragma once

#include <memory>

#include "engine/presentation/post_process/post_process_stack.h"
#include "platform/camera/camera.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace VelmoEngine
{
// On the game camera: points the camera at the render input's texture before each render and, after
// it, runs the post-process stack over that texture and composes the result onto the screen.
class CPostProcessController : public Platform::CComponent, public Platform::ICameraRenderCallbacks
{
public:
    std::shared_ptr<CPostProcessStack> defaultPostProcessStack;

    // Takes the camera on its own object and installs the default stack.
    virtual void Init();
    // Cleans up the stack in use, then installs and initialises the given one (the default when null).
    void SetPostProcessStack(std::shared_ptr<CPostProcessStack> stack);
    void SetCameraActive(bool active);
    // One extra render of the given layers into the texture on black, with the post-process path
    // out of the way; the camera's mask, target and background are restored afterwards.
    void CustomRender(int layersToRender, Platform::CRenderTexture* inputTex);

    template <typename T>
    T* GetPostProcessModule() const
    {
        return m_postProcessStack ? m_postProcessStack->GetPostProcessModule<T>() : nullptr;
    }

    Platform::CCamera* Camera() const { return m_camera.Get(); }
    CPostProcessStack* PostProcessStack() const { return m_postProcessStack.get(); }
    CRenderInputBase* RenderInput() const;

    void OnBeforeRender(Platform::CCamera& camera) override;
    void OnAfterRender(Platform::CCamera& camera) override;

protected:
    void OnTeardown() override;

private:
    Platform::CHandle<Platform::CCamera> m_camera;
    std::shared_ptr<CPostProcessStack> m_postProcessStack;
    bool m_customRenderEnabled = false;
};
}  // namespace VelmoEngine
