#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform
{
class CObject;

// Position, rotation and scale of an object relative to its parent. The hierarchy itself lives
// on CObject; the transform only reads it to compose world values. The world position and rotation are
// kept until this transform or an ancestor changes, since they are read many times a frame.
class CTransform
{
public:
    explicit CTransform(CObject& owner) : m_owner(owner) { Changed(); }

    CObject& Object() const { return m_owner; }
    CTransform* Parent() const;
    // Re-parents the owning object; keepWorld preserves the world position, rotation and scale.
    void SetParent(CTransform* parent, bool keepWorld = true);

    const glm::vec3& LocalPosition() const { return m_localPosition; }
    const glm::quat& LocalRotation() const { return m_localRotation; }
    const glm::vec3& LocalScale() const { return m_localScale; }
    void SetLocalPosition(const glm::vec3& p)
    {
        m_localPosition = p;
        Changed();
    }
    void SetLocalRotation(const glm::quat& r)
    {
        m_localRotation = r;
        Changed();
    }
    void SetLocalScale(const glm::vec3& s)
    {
        m_localScale = s;
        Changed();
    }

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation)
    {
        SetPosition(position);
        SetRotation(rotation);
    }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

private:
    friend class CObject;

    // Every change of any transform takes the next number; a kept world value is good while no
    // transform of its chain changed after it was computed. Transforms live on the main thread only.
    static inline uint64_t s_lastChange = 0;
    // Taken anew whenever a transform with children becomes or stops being an identity, or an object
    // changes parents (a new child is one of these, or a new object that has nothing kept yet):
    // a kept answer of AncestorsAreIdentity is good while it stays the same.
    static inline uint64_t s_identityEpoch = 1;

    void Changed()
    {
        m_changedAt = ++s_lastChange;
        if (IsIdentity() == m_isIdentity)
            return;
        m_isIdentity = !m_isIdentity;
        // Only the objects below see it as an ancestor: a pose swinging a leaf through the identity
        // keeps every kept answer.
        if (HasChildren())
            ++s_identityEpoch;
    }
    // The object has a new chain of ancestors, and so has every object below it.
    void Reparented()
    {
        Changed();
        ++s_identityEpoch;
    }
    bool HasChildren() const;
    // The latest change of this transform and its ancestors.
    uint64_t LastChangeOfChain() const;
    // Neither moves, turns nor scales what it holds.
    bool IsIdentity() const
    {
        return m_localPosition == glm::vec3(0.0f) && m_localRotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) &&
               m_localScale == glm::vec3(1.0f);
    }
    // Every ancestor is an identity, as the containers of a scene mostly are: world values are then
    // the local ones, with no walk of quaternions either way.
    bool AncestorsAreIdentity() const;

    CObject& m_owner;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    uint64_t m_changedAt = 0;
    bool m_isIdentity = true;  // IsIdentity() as of the last change
    mutable bool m_ancestorsAreIdentity = true;
    mutable uint64_t m_ancestorsCheckedIn = 0;  // the identity epoch of m_ancestorsAreIdentity, 0 for none
    mutable glm::vec3 m_worldPosition{0.0f};
    mutable glm::quat m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable uint64_t m_worldPositionAt = 0;  // the change count when m_worldPosition was computed
    mutable uint64_t m_worldRotationAt = 0;
};
}  // namespace Platform
