/*
 * Finds which colliders a ray enters by testing the listed ones in turn. Both queries first bring
 * the ray to unit length with Normalise, then share ForEachHit and differ only in what they do
 * with a hit. The list does not own its colliders: Add, Remove and the destructors on both sides
 * keep it in step with each collider's m_world.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>

#include "platform/physics/collider.h"

namespace Platform
{
namespace
{
bool InMask(int layer, int layerMask)
{
    // Unsigned, so that a mask of -1 has all 32 bits set and the shift brings in zeros. Mask 5
    // holds layers 0 and 2.
    return ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
}

// The ray with a unit direction, or false when it has no usable direction or reach.
bool Normalise(const SRay& ray, float maxDistance, SRay& unit)
{
    const float length = glm::length(ray.Direction);
    // Written as negated comparisons so that NaN fails too; an infinite maxDistance passes.
    if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance >= 0.0f))
        return false;
    unit.Origin = ray.Origin;
    unit.Direction = ray.Direction / length;
    return true;
}

// Calls onHit(collider, distance) for every collider the ray enters within reach, in added order.
template <typename F>
void ForEachHit(const std::vector<CCollider*>& colliders, const SRay& ray, float maxDistance, int layerMask,
                F&& onHit)
{
    for (CCollider* collider : colliders)
    {
        if (!InMask(collider->Layer(), layerMask) || !collider->IsQueryable())
            continue;
        const std::optional<float> distance = collider->Intersect(ray);
        // A hit at exactly maxDistance still counts.
        if (distance && *distance <= maxDistance)
            onHit(*collider, *distance);
    }
}

SRaycastHit MakeHit(const SRay& ray, CCollider& collider, float distance)
{
    return {ray.Origin + ray.Direction * distance, distance, &collider};
}
}  // namespace

CPhysicsWorld::~CPhysicsWorld()
{
    // A collider may outlive the world, and its destructor would then call Remove on a dead one.
    for (CCollider* collider : m_colliders)
        collider->m_world = nullptr;
}

void CPhysicsWorld::Add(CCollider& collider)
{
    if (collider.m_world == this)
        return;
    if (collider.m_world != nullptr)
        collider.m_world->Remove(collider);
    m_colliders.push_back(&collider);
    collider.m_world = this;
}

void CPhysicsWorld::Remove(CCollider& collider)
{
    if (collider.m_world != this)
        return;
    std::erase(m_colliders, &collider);
    collider.m_world = nullptr;
}

bool CPhysicsWorld::Raycast(const SRay& ray, float maxDistance, int layerMask, SRaycastHit& hit) const
{
    SRay unit;
    if (!Normalise(ray, maxDistance, unit))
        return false;
    CCollider* nearest = nullptr;
    float nearestDistance = 0.0f;
    ForEachHit(m_colliders, unit, maxDistance, layerMask,
               [&](CCollider& collider, float distance)
               {
                   // Strictly less, so a tie keeps the collider that was added first.
                   if (nearest == nullptr || distance < nearestDistance)
                   {
                       nearest = &collider;
                       nearestDistance = distance;
                   }
               });
    if (nearest == nullptr)
        return false;
    hit = MakeHit(unit, *nearest, nearestDistance);
    return true;
}

int CPhysicsWorld::RaycastAll(const SRay& ray, float maxDistance, int layerMask,
                              std::span<SRaycastHit> hits) const
{
    SRay unit;
    if (hits.empty() || !Normalise(ray, maxDistance, unit))
        return 0;
    size_t count = 0;
    ForEachHit(m_colliders, unit, maxDistance, layerMask,
               [&](CCollider& collider, float distance)
               {
                   // Insertion into the sorted buffer; when it is full the farthest hit falls off the end.
                   size_t slot = count;
                   // Strict here too, so hits at equal distances stay in added order.
                   while (slot > 0 && hits[slot - 1].Distance > distance)
                       --slot;
                   // The buffer is full and holds nothing farther than this hit.
                   if (slot == hits.size())
                       return;
                   // With room for two and hits at 3 and 5, a hit at 4 gets slot 1: nothing shifts
                   // and it overwrites the 5. With room for three, the 5 first moves to index 2.
                   for (size_t i = std::min(count, hits.size() - 1); i > slot; --i)
                       hits[i] = hits[i - 1];
                   hits[slot] = MakeHit(unit, collider, distance);
                   count = std::min(count + 1, hits.size());
               });
    return static_cast<int>(count);
}
}  // namespace Platform
