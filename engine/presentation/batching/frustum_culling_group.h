#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/presentation/batching/culling_group_source.h"
#include "platform/camera/camera.h"
#include "platform/object/life_token.h"

namespace Platform
{
class CWorld;
}  // namespace Platform

namespace VelmoEngine
{
// A culling group that tests its spheres against the camera's view volume in the camera phase of
// every frame, after every LateTick has moved them. Slots past the count read as not visible.
class CFrustumCullingGroup final : public ICullingGroup
{
public:
    explicit CFrustumCullingGroup(Platform::CWorld& world);
    ~CFrustumCullingGroup() override;
    CFrustumCullingGroup(const CFrustumCullingGroup&) = delete;
    CFrustumCullingGroup& operator=(const CFrustumCullingGroup&) = delete;

    void SetBoundingSpheres(std::span<const SBoundingSphere> spheres) override;
    void SetBoundingSphereCount(int count) override;
    void SetTargetCamera(const Platform::CCamera* camera) override;
    void SetStateChangedCallback(StateChanged callback) override { stateChanged = std::move(callback); }
    bool IsVisible(int index) const override;
    void Dispose() override;

    // Culls now; the camera phase calls it every frame.
    void Cull();
    static bool IsInView(const Platform::CCamera& camera, const SBoundingSphere& sphere);

private:
    Platform::CWorld* world = nullptr;
    int phaseHandler = 0;
    std::span<const SBoundingSphere> spheres;
    int count = 0;
    Platform::CHandle<const Platform::CCamera> camera;
    StateChanged stateChanged;
    std::vector<uint8_t> visible;  // per slot
};
}  // namespace VelmoEngine
