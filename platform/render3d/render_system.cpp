/*
 * Hooks into the world's Render phase and draws the scene once for each active camera. A camera's
 * render runs its callbacks, sets up the device, lets the matching renderers draw or hand in their
 * static batches, then draws those batches. The device is shared by all cameras, so each render
 * sets target, clear and matrices anew.
 */
#include "platform/render3d/render_system.h"

#include "platform/camera/camera.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/render3d/graphics_device.h"
#include "platform/render3d/renderer.h"
#include "platform/render3d/static_batch.h"
#include "platform/ui/ui_system.h"

namespace Platform
{
namespace
{
CRenderSystem* g_current = nullptr;

// The range is tested before the shift, since shifting a 32-bit value by a negative count or by 32
// and more is undefined. Layer 5 tests the bit worth 32; a mask of -1 lets all 32 layers through.
bool IsInCullingMask(int layer, int mask)
{
    return layer >= 0 && layer < 32 && ((1u << layer) & static_cast<unsigned>(mask)) != 0;
}
}  // namespace

CRenderSystem::CRenderSystem(CWorld& world, IGraphicsDevice& device) : m_world(world), m_device(device)
{
    if (CUiSystem::Current() != nullptr)
        CLog::Error("Renderer: made after the interface, so the scene is drawn over it");
    // The handler captures this, so the destructor has to remove it before the object goes away.
    m_renderHandler = world.AddPhaseHandler(EFramePhase::Render, [this] { RenderFrame(); });
    g_current = this;
}

CRenderSystem::~CRenderSystem()
{
    m_world.RemovePhaseHandler(m_renderHandler);
    // Clears the pointer only if it is still this one, so a system made later stays current when
    // an earlier one is destroyed.
    if (g_current == this)
        g_current = nullptr;
}

CRenderSystem* CRenderSystem::Current()
{
    return g_current;
}

void CRenderSystem::RenderFrame()
{
    const std::vector<CCamera*>& cameras = CCamera::ActiveCameras();
    for (size_t i = 0; i < cameras.size(); ++i)
        Render(*cameras[i]);
    // The last camera may have left its own texture bound.
    m_device.SetRenderTarget(nullptr);
    m_device.EndFrame();
}

void CRenderSystem::Render(CCamera& camera)
{
    // A render asked for from inside another (by a callback) gets a batch list of its own.
    std::vector<CStaticBatch*> batches;
    // Takes the member's storage to save an allocation each render. While it is out the member is
    // empty, so a nested render starts with an empty list and cannot disturb this one.
    batches.swap(m_batches);
    batches.clear();

    const std::vector<ICameraRenderCallbacks*>& callbacks = camera.RenderCallbacks();
    // The index is checked against the current size on every round, so a callback added during the
    // loop does not leave an invalid iterator behind.
    for (size_t i = 0; i < callbacks.size(); ++i)
        callbacks[i]->OnBeforeRender(camera);

    m_device.SetRenderTarget(camera.TargetTexture());
    m_device.Clear(true, true, camera.BackgroundColor());
    m_device.SetViewProjection(camera.ProjectionMatrix() * camera.ViewMatrix(), true);
    CRenderContext context(m_device, batches);
    const std::vector<CRenderer*>& renderers = CRenderer::ActiveRenderers();
    for (size_t i = 0; i < renderers.size(); ++i)
    {
        CRenderer& renderer = *renderers[i];
        // Another world may be alive beside this one (tests keep several); only this one's are drawn.
        if (&renderer.World() == &m_world &&
            renderer.ShadowCastingMode() != EShadowCastingMode::ShadowsOnly &&
            IsInCullingMask(renderer.Object().Layer(), camera.CullingMask()))
            renderer.Render(context);
    }
    for (const CStaticBatch* batch : batches)
        batch->Draw(context);

    // Runs after the batches are drawn, so the callbacks come when the camera's picture is
    // complete.
    for (size_t i = 0; i < callbacks.size(); ++i)
        callbacks[i]->OnAfterRender(camera);
    // Gives the storage back for the next render; its old entries are cleared there before use.
    batches.swap(m_batches);
}
}  // namespace Platform
