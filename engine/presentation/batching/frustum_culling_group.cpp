/*
 * Tests spheres against a camera's view in the world's camera phase and reports those whose
 * visibility changed. The constructor hooks Cull into that phase and Dispose unhooks it. Cull
 * keeps one flag per slot and calls the state callback when a fresh IsInView result differs from
 * the flag. The sphere array belongs to the caller and must outlive its use here.
 */
#include "engine/presentation/batching/frustum_culling_group.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/world.h"

namespace VelmoEngine
{
CFrustumCullingGroup::CFrustumCullingGroup(Platform::CWorld& world) : world(&world)
{
    phaseHandler = world.AddPhaseHandler(Platform::EFramePhase::Camera, [this] { Cull(); });
}

CFrustumCullingGroup::~CFrustumCullingGroup()
{
    // The phase handler captures this, so it must be removed before the group goes.
    Dispose();
}

void CFrustumCullingGroup::SetBoundingSpheres(std::span<const SBoundingSphere> pSpheres)
{
    spheres = pSpheres;
    // All slots start as not visible, so the next Cull reports those in view.
    visible.assign(spheres.size(), 0);
    count = std::min(count, static_cast<int>(spheres.size()));
}

void CFrustumCullingGroup::SetBoundingSphereCount(int pCount)
{
    // Clamped to the array size, so the spheres must be set before a count above 0 can hold.
    count = std::clamp(pCount, 0, static_cast<int>(spheres.size()));
}

void CFrustumCullingGroup::SetTargetCamera(const Platform::CCamera* pCamera)
{
    camera = pCamera;
}

bool CFrustumCullingGroup::IsVisible(int index) const
{
    return index >= 0 && index < count && visible[static_cast<size_t>(index)] != 0;
}

void CFrustumCullingGroup::Dispose()
{
    // The callback may be the one running: it stays, and is never called again.
    if (world != nullptr)
        world->RemovePhaseHandler(phaseHandler);
    // Makes a second Dispose do nothing and ends a Cull loop that is still running.
    world = nullptr;
}

bool CFrustumCullingGroup::IsInView(const Platform::CCamera& camera, const SBoundingSphere& sphere)
{
    const Platform::CTransform& transform = camera.Transform();
    // The centre in camera space, where the view runs along positive z.
    const glm::vec3 p = glm::inverse(transform.Rotation()) * (sphere.position - transform.Position());
    const float r = sphere.radius;
    if (p.z < camera.NearClip() - r || p.z > camera.FarClip() + r)
        return false;
    // The side planes through the eye, their normals pointing out of the view.
    const float tanY = std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    // At 90 degrees and aspect 1 both tangents are 1. A centre at (12, 0, 10) then lies about 1.41
    // outside the right plane: radius 1 is out, radius 2 is in.
    const float tanX = tanY * camera.Aspect();
    const glm::vec3 normals[] = {
        glm::normalize(glm::vec3(1.0f, 0.0f, -tanX)), glm::normalize(glm::vec3(-1.0f, 0.0f, -tanX)),
        glm::normalize(glm::vec3(0.0f, 1.0f, -tanY)), glm::normalize(glm::vec3(0.0f, -1.0f, -tanY))};
    return std::all_of(std::begin(normals), std::end(normals),
                       [&](const glm::vec3& normal) { return glm::dot(normal, p) <= r; });
}

void CFrustumCullingGroup::Cull()
{
    const Platform::CCamera* eye = camera.Get();
    // An owner's callback may change the count or dispose of the group, so both are read afresh
    // for every slot.
    for (size_t i = 0; i < visible.size() && world != nullptr; ++i)
    {
        // Slots past the count are walked too: their flags are cleared without an event.
        const bool counted = static_cast<int>(i) < count;
        const bool now = counted && eye != nullptr && IsInView(*eye, spheres[i]);
        const bool was = visible[i] != 0;
        if (now == was)
            continue;
        // Stored before the callback, so IsVisible already gives the new state inside it.
        visible[i] = now ? 1 : 0;
        if (counted && stateChanged)
            stateChanged({static_cast<int>(i), now, was});
    }
}
}  // namespace VelmoEngine
