#pragma once

#include <vector>

namespace Platform
{
class CCamera;
class CStaticBatch;
class CWorld;
class IGraphicsDevice;

// Draws the world's 3D scene in the Render phase: every active camera in the order it became active,
// each into its target texture or onto the screen, with its callbacks before and after. The screen is
// the target again afterwards and the frame's unused temporaries are freed.
//
// Drawing order: phase handlers of one phase run in the order they were added, so the render system
// is made before the interface's CUiSystem; the interface then draws over the finished 3D frame.
// One exists at a time; renderers and effects find it through Current().
class CRenderSystem
{
public:
    CRenderSystem(CWorld& world, IGraphicsDevice& device);
    CRenderSystem(const CRenderSystem&) = delete;
    CRenderSystem& operator=(const CRenderSystem&) = delete;
    ~CRenderSystem();

    // Null when none exists.
    static CRenderSystem* Current();

    IGraphicsDevice& Device() { return m_device; }
    // Renders one camera now, whether it is enabled or not.
    void Render(CCamera& camera);

private:
    void RenderFrame();

    CWorld& m_world;
    IGraphicsDevice& m_device;
    int m_renderHandler = 0;
    std::vector<CStaticBatch*> m_batches;  // of the render under way
};
}  // namespace Platform
