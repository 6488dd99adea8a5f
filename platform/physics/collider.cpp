/*
 * Keeps a ray-cast shape in its owner's local space and turns it into world space only when a ray
 * is tested, so a moving owner needs no update here. The setters just store values. IsQueryable is
 * the gate and Intersect the measurement; Intersect does not ask the gate itself, so a caller
 * checks IsQueryable first.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ray_intersection.h"

namespace Platform
{
CCollider::~CCollider()
{
    // The world lists this collider by plain pointer, which would dangle if it stayed there.
    if (m_world != nullptr)
        m_world->Remove(*this);
}

void CCollider::SetSphere(const glm::vec3& center, float radius)
{
    m_shape = EColliderShape::Sphere;
    m_center = center;
    m_radius = std::abs(radius);
}

void CCollider::SetBox(const glm::vec3& center, const glm::vec3& size)
{
    m_shape = EColliderShape::Box;
    m_center = center;
    m_size = glm::abs(size);
}

void CCollider::SetOrientedBox(const glm::vec3& center, const glm::vec3& size)
{
    SetBox(center, size);
    // SetBox has just stored Box, so this has to come second.
    m_shape = EColliderShape::OrientedBox;
}

void CCollider::SetOwner(CObject* owner)
{
    m_owner = owner;
    // Remembers that an owner was given even once the handle yields null; otherwise IsQueryable
    // would take an orphaned collider for an ownerless one.
    m_hasOwner = owner != nullptr;
}

bool CCollider::SetLayer(int layer)
{
    // InMask shifts a 32-bit mask by this number, which is only defined for 0 to 31.
    if (layer < 0 || layer >= kLayerCount)
    {
        CLog::Error(Format("Collider layer {0} is outside 0 to {1}", layer, kLayerCount - 1));
        return false;
    }
    m_layer = layer;
    return true;
}

bool CCollider::IsQueryable() const
{
    if (!m_enabled || m_shape == EColliderShape::None)
        return false;
    if (!m_hasOwner)
        return true;
    const CObject* owner = m_owner.Get();
    return owner != nullptr && !owner->IsDestroyed() && owner->ActiveInHierarchy();
}

std::optional<float> CCollider::Intersect(const SRay& ray) const
{
    const CObject* owner = m_owner.Get();
    const glm::vec3 center = owner != nullptr ? owner->Transform().TransformPoint(m_center) : m_center;
    const glm::vec3 scale = owner != nullptr ? glm::abs(owner->Transform().LossyScale()) : glm::vec3(1.0f);
    switch (m_shape)
    {
        case EColliderShape::Sphere:
            // The largest axis scale counts, so the shape stays a sphere: radius 0.5 under scale
            // (1, 2, 3) becomes 1.5.
            return IntersectRaySphere(ray.Origin, ray.Direction, center,
                                      m_radius * std::max({scale.x, scale.y, scale.z}));
        case EColliderShape::Box:
            return IntersectRayBox(ray.Origin, ray.Direction, center, m_size * 0.5f * scale);
        case EColliderShape::OrientedBox:
            return IntersectRayOrientedBox(
                ray.Origin, ray.Direction, center,
                owner != nullptr ? owner->Transform().Rotation() : glm::quat(1, 0, 0, 0),
                m_size * 0.5f * scale);
        case EColliderShape::None:
            break;
    }
    return std::nullopt;
}
}  // namespace Platform
