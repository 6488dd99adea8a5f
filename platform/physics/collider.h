#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/object/life_token.h"
#include "platform/physics/ray.h"

namespace Platform
{
class CObject;
class CPhysicsWorld;

enum class EColliderShape : uint8_t
{
    None = 0,
    Sphere = 1,
    Box = 2,          // stays aligned with the world axes
    OrientedBox = 3,  // turns with its owner
};

// A shape that ray casts can hit. It belongs to whoever made it and is known to at most one
// physics world. With an owner object, its centre, size and (oriented box) rotation follow the
// owner's transform, and it is skipped while the owner is inactive or destroyed; without one, its
// centre is in world space.
class CCollider
{
public:
    static constexpr int kLayerCount = 32;

    CCollider() = default;
    CCollider(const CCollider&) = delete;
    CCollider& operator=(const CCollider&) = delete;
    ~CCollider();

    void SetSphere(const glm::vec3& center, float radius);
    void SetBox(const glm::vec3& center, const glm::vec3& size);
    void SetOrientedBox(const glm::vec3& center, const glm::vec3& size);
    EColliderShape Shape() const { return m_shape; }
    const glm::vec3& Center() const { return m_center; }
    float Radius() const { return m_radius; }
    const glm::vec3& Size() const { return m_size; }

    void SetOwner(CObject* owner);
    CObject* Owner() const { return m_owner.Get(); }

    int Layer() const { return m_layer; }
    // False and logged, the layer unchanged, outside [0, 31].
    bool SetLayer(int layer);

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    CPhysicsWorld* World() const { return m_world; }

    // Whether a ray cast considers it now: enabled, shaped, and its owner (when it has one) alive
    // and active.
    bool IsQueryable() const;
    // Where a ray with a unit direction enters the shape.
    std::optional<float> Intersect(const SRay& ray) const;

private:
    friend class CPhysicsWorld;

    EColliderShape m_shape = EColliderShape::None;
    glm::vec3 m_center{0.0f};
    float m_radius = 0.0f;
    glm::vec3 m_size{0.0f};
    CHandle<CObject> m_owner;
    bool m_hasOwner = false;
    int m_layer = 0;
    bool m_enabled = true;
    CPhysicsWorld* m_world = nullptr;
};
}  // namespace Platform
