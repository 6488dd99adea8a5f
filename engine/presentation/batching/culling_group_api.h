#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/presentation/batching/culling_group.h"
#include "engine/presentation/batching/culling_group_source.h"
#include "platform/camera/camera.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
// A registry of culling spheres that tells their owners when the camera starts or stops seeing
// them. The registered spheres always fill the first slots, so the group culls no gaps.
class CCullingGroupApi : public Platform::CComponent
{
public:
    static constexpr int MAX_SPHERES_COUNT = 500;

    void Init(Platform::CCamera* pCam);
    void RegisterCullingGroup(IIHaveCullingGroup* pOwner);
    // Unknown owners are ignored.
    void UnregisterCullingGroup(IIHaveCullingGroup* pOwner);
    // False for an owner that is not registered.
    bool IsVisible(IIHaveCullingGroup* pGroup) const;

    // The slot an owner holds, or -1.
    int SlotOf(IIHaveCullingGroup* pOwner) const;
    int RegisteredCount() const { return static_cast<int>(db.size()); }
    const SBoundingSphere& Sphere(int pSlot) const { return spheres.at(static_cast<size_t>(pSlot)); }

protected:
    void LateTick() override;
    void OnTeardown() override;

private:
    void OnStateChanged(const SCullingGroupEvent& pEvent);

    std::array<SBoundingSphere, MAX_SPHERES_COUNT> spheres{};
    std::vector<int> freeIndexes;
    std::unordered_map<IIHaveCullingGroup*, CCullingGroup> db;
    std::array<CCullingGroup*, MAX_SPHERES_COUNT> dbByIndexes{};
    std::unique_ptr<ICullingGroup> cullingGroup;
};
}  // namespace VelmoEngine
