/*
 * Wraps the camera's render in the post-process stack. Before a render the camera is pointed at a
 * temporary texture from the render input; afterwards that texture is taken off the camera, run
 * through the stack and given back. CustomRender uses the same camera but raises a flag that makes
 * both callbacks step aside.
 */
#include "engine/presentation/post_process/post_process_controller.h"

#include "engine/presentation/batching/graphics.h"
#include "platform/object/object.h"
#include "platform/render3d/render_texture.h"

namespace VelmoEngine
{
void CPostProcessController::Init()
{
    // A repeated Init must not leave the callbacks registered on the earlier camera, or twice on
    // the same one.
    if (Platform::CCamera* previous = m_camera.Get())
        previous->RemoveRenderCallbacks(*this);
    m_camera = GetComponent<Platform::CCamera>();
    if (Platform::CCamera* camera = m_camera.Get())
        camera->AddRenderCallbacks(*this);
    SetPostProcessStack(defaultPostProcessStack);
}

void CPostProcessController::SetPostProcessStack(std::shared_ptr<CPostProcessStack> stack)
{
    // Done before the assignment below, which may drop the last reference to the old stack.
    if (m_postProcessStack)
        m_postProcessStack->DoCleanup();
    m_postProcessStack = stack ? std::move(stack) : defaultPostProcessStack;
    if (m_postProcessStack)
        m_postProcessStack->Init();
}

void CPostProcessController::SetCameraActive(bool active)
{
    if (Platform::CCamera* camera = m_camera.Get())
        camera->SetEnabled(active);
}

void CPostProcessController::CustomRender(int layersToRender, Platform::CRenderTexture* inputTex)
{
    Platform::CCamera* camera = m_camera.Get();
    if (camera == nullptr)
        return;
    const int mask = camera->CullingMask();
    Platform::CRenderTexture* target = camera->TargetTexture();
    const glm::vec4 background = camera->BackgroundColor();
    camera->SetCullingMask(layersToRender);
    camera->SetTargetTexture(inputTex);
    camera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    // With the flag up, OnBeforeRender does not replace inputTex as the target and OnAfterRender
    // does not compose it.
    m_customRenderEnabled = true;
    CGraphics::RenderCamWithoutUi(*camera);
    camera->SetCullingMask(mask);
    camera->SetTargetTexture(target);
    camera->SetBackgroundColor(background);
    m_customRenderEnabled = false;
}

CRenderInputBase* CPostProcessController::RenderInput() const
{
    return m_postProcessStack ? m_postProcessStack->renderInput.get() : nullptr;
}

void CPostProcessController::OnBeforeRender(Platform::CCamera& camera)
{
    if (m_customRenderEnabled)
        return;
    if (const CRenderInputBase* input = RenderInput())
        camera.SetTargetTexture(input->GetRenderInput());
}

void CPostProcessController::OnAfterRender(Platform::CCamera& camera)
{
    if (m_customRenderEnabled || !m_postProcessStack)
        return;
    Platform::CRenderTexture* rendered = camera.TargetTexture();
    // Cleared first so the camera does not keep pointing at a temporary that is about to be
    // released.
    camera.SetTargetTexture(nullptr);
    if (rendered == nullptr)
        return;
    m_postProcessStack->ApplyPostprocess(rendered);
    // Given back only now, since the effects and the composer read from it.
    if (const CRenderInputBase* input = RenderInput())
        input->ReturnRenderTexture(rendered);
    m_postProcessStack->OnAfterRenderCompleted();
}

void CPostProcessController::OnTeardown()
{
    if (Platform::CCamera* camera = m_camera.Get())
        camera->RemoveRenderCallbacks(*this);
    if (m_postProcessStack)
        m_postProcessStack->DoCleanup();
}
}  // namespace VelmoEngine
