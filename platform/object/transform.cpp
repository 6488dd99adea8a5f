/*
 * Composes an object's local position, rotation and scale with those of its ancestors into world
 * values, and turns world values back into local ones. Reads climb the parent chain through the
 * owning object. Position and rotation keep their last result with the change number it was
 * computed at, and compute again only when the chain holds a newer change. Setters store the local
 * value and then call Changed, which makes the values kept here and further down the hierarchy
 * stale.
 */
#include "platform/object/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/object.h"

namespace Platform
{
CTransform* CTransform::Parent() const
{
    CObject* parent = m_owner.Parent();
    return parent != nullptr ? &parent->Transform() : nullptr;
}

void CTransform::SetParent(CTransform* parent, bool keepWorld)
{
    m_owner.SetParent(parent != nullptr ? &parent->Object() : nullptr, keepWorld);
}

glm::mat4 CTransform::LocalMatrix() const
{
    glm::mat4 m = glm::translate(glm::mat4(1.0f), m_localPosition);
    m *= glm::mat4_cast(m_localRotation);
    return glm::scale(m, m_localScale);
}

glm::mat4 CTransform::LocalToWorld() const
{
    const CTransform* parent = Parent();
    return parent != nullptr ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

bool CTransform::HasChildren() const
{
    return !m_owner.Children().empty();
}

uint64_t CTransform::LastChangeOfChain() const
{
    uint64_t latest = m_changedAt;
    for (const CTransform* level = Parent(); level != nullptr; level = level->Parent())
        latest = std::max(latest, level->m_changedAt);
    return latest;
}

bool CTransform::AncestorsAreIdentity() const
{
    // The epoch starts at 1 and the kept number at 0, so the first call does the walk.
    if (m_ancestorsCheckedIn == s_identityEpoch)
        return m_ancestorsAreIdentity;
    m_ancestorsAreIdentity = true;
    for (const CTransform* level = Parent(); level != nullptr && m_ancestorsAreIdentity;
         level = level->Parent())
        m_ancestorsAreIdentity = level->m_isIdentity;
    m_ancestorsCheckedIn = s_identityEpoch;
    return m_ancestorsAreIdentity;
}

glm::vec3 CTransform::Position() const
{
    const CTransform* parent = Parent();
    if (parent == nullptr)
        return m_localPosition;
    // A value kept at 10 is computed again if the parent changed at 12, but not for a change
    // outside the chain. A new transform has stamp 0 and a change number of at least 1, so its
    // first read computes.
    if (m_worldPositionAt < LastChangeOfChain())
    {
        m_worldPosition = AncestorsAreIdentity() ? m_localPosition : parent->TransformPoint(m_localPosition);
        m_worldPositionAt = s_lastChange;
    }
    return m_worldPosition;
}

glm::quat CTransform::Rotation() const
{
    const CTransform* parent = Parent();
    if (parent == nullptr)
        return m_localRotation;
    if (m_worldRotationAt < LastChangeOfChain())
    {
        m_worldRotation = AncestorsAreIdentity() ? m_localRotation : parent->Rotation() * m_localRotation;
        m_worldRotationAt = s_lastChange;
    }
    return m_worldRotation;
}

// Multiplies the scales axis by axis and ignores rotation: under a parent scaled (2,1,1), a child
// turned 90 degrees about Z still reports 2 on its X, though that axis now lies along the parent's
// Y.
glm::vec3 CTransform::LossyScale() const
{
    const CTransform* parent = Parent();
    return parent != nullptr ? parent->LossyScale() * m_localScale : m_localScale;
}

void CTransform::SetPosition(const glm::vec3& world)
{
    const CTransform* parent = Parent();
    if (parent != nullptr && !AncestorsAreIdentity())
    {
        m_localPosition = parent->InverseTransformPoint(world);
        Changed();
        return;
    }
    m_localPosition = world;
    // Has to come before the stamp below is taken, or the kept position would look older than this
    // change.
    Changed();
    // The world position is the one just set: the next read needs no chain walk.
    m_worldPosition = world;
    m_worldPositionAt = s_lastChange;
}

void CTransform::SetRotation(const glm::quat& world)
{
    const CTransform* parent = Parent();
    if (parent != nullptr && !AncestorsAreIdentity())
    {
        m_localRotation = glm::inverse(parent->Rotation()) * world;
        Changed();
        return;
    }
    m_localRotation = world;
    Changed();
    m_worldRotation = world;
    m_worldRotationAt = s_lastChange;
}

void CTransform::LookAt(const glm::vec3& target, const glm::vec3& up)
{
    const glm::vec3 direction = target - Position();
    // This is a squared length: a target within about 1e-6 units gives no usable direction, so the
    // rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f)
        return;
    // quatLookAtLH keeps +Z forward, matching Forward().
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), up));
}

// Points go through each level's scale, rotation and offset in turn: the same as the matrices, without
// building and multiplying them (positions are read and set every frame for every unit).
glm::vec3 CTransform::TransformPoint(const glm::vec3& local) const
{
    glm::vec3 point = local;
    for (const CTransform* level = this; level != nullptr; level = level->Parent())
        point = level->m_localPosition + level->m_localRotation * (level->m_localScale * point);
    return point;
}

// Undoes the levels from the root down, each in the order offset, rotation, scale. The scales on
// the chain must be non-zero, since the last step divides by them. With offset (1,0,0), no
// rotation and scale 2, world (5,0,0) becomes local (2,0,0).
glm::vec3 CTransform::InverseTransformPoint(const glm::vec3& world) const
{
    const CTransform* parent = Parent();
    const glm::vec3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    return (glm::inverse(m_localRotation) * (inParent - m_localPosition)) / m_localScale;
}
}  // namespace Platform
