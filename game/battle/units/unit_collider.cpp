/*
 * Ties a unit's sphere to its object and layer.
 */
#include "game/battle/units/unit_collider.h"

#include "game/model/input/layer.h"
#include "platform/object/object.h"

namespace Pexora
{
void CUnitCollider::Init(CUnitBase& unit)
{
    CUnitComponent::Init(unit);
    sphereCollider.SetOwner(&Object());
    sphereCollider.SetLayer(CLayer::Unit);
    // Cached here, so SetSphere must come before Init for Radius to match.
    radius = sphereCollider.Radius();
}

glm::vec3 CUnitCollider::Position() const
{
    return Transform().Position() + sphereCollider.Center();
}
}  // namespace Pexora
