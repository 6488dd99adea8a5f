#pragma once

#include <span>
#include <vector>

#include "platform/physics/ray.h"

namespace Platform
{
class CCollider;

// The colliders that ray casts look at. Layer masks are bit masks over collider layers
// (bit n = layer n; -1 is every layer). Queries allocate nothing.
class CPhysicsWorld
{
public:
    CPhysicsWorld() = default;
    CPhysicsWorld(const CPhysicsWorld&) = delete;
    CPhysicsWorld& operator=(const CPhysicsWorld&) = delete;
    ~CPhysicsWorld();

    // A collider belongs to one world at a time; adding it here takes it out of its old one.
    void Add(CCollider& collider);
    void Remove(CCollider& collider);
    size_t ColliderCount() const { return m_colliders.size(); }

    // The nearest collider the ray enters within maxDistance; of equally near ones, the one added
    // first. False, hit untouched, when there is none or the ray has no direction.
    bool Raycast(const SRay& ray, float maxDistance, int layerMask, SRaycastHit& hit) const;
    // Every hit the ray makes, nearest first, as many as the buffer holds (the nearest ones).
    // Answers the number written.
    int RaycastAll(const SRay& ray, float maxDistance, int layerMask, std::span<SRaycastHit> hits) const;

private:
    std::vector<CCollider*> m_colliders;  // in the order they were added
};
}  // namespace Platform
