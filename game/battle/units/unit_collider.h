#pragma once

#include <glm/vec3.hpp>

#include "game/battle/units/unit_component.h"
#include "platform/physics/collider.h"

namespace Pexora
{
// A body part of a unit that others could touch: a sphere around it.
class IUnitCollider
{
public:
    virtual ~IUnitCollider() = default;
    virtual glm::vec3 Position() const = 0;
    virtual float Radius() const = 0;
};

// The unit's sphere, on the "Unit" layer; its world centre is worked out from the unit's place when
// asked, so it costs the frame nothing.
class CUnitCollider : public CUnitComponent, public IUnitCollider
{
public:
    // The sphere in the object's own space, set by the unit template.
    void SetSphere(const glm::vec3& center, float radius) { sphereCollider.SetSphere(center, radius); }

    void Init(CUnitBase& unit) override;

    glm::vec3 Position() const override;
    float Radius() const override { return radius; }

private:
    Platform::CCollider sphereCollider;
    float radius = 0.0f;
};
}  // namespace Pexora
