#pragma once

#include "game/model/input/collision_handler.h"
#include "platform/object/component.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween_handle.h"

namespace Platform
{
class CPhysicsWorld;
}

namespace Pexora
{
// A piece on the board that a tap turns into an offer (the egg, the balloon): its tap collider on the
// grid layer and the one tween that shows or hides it.
class CArenaOfferPiece : public Platform::CComponent, public ICollisionHandler
{
public:
    // Stops the tween and takes the collider out of the physics world before the world goes.
    void Release();

    void OnPointerHold() override {}

protected:
    // Puts the object and its tap collider, a sphere of that radius, on the grid layer, and the collider
    // into the physics world when there is one.
    void InitTapCollider(Platform::CPhysicsWorld* physics, float radius);

    Platform::CCollider collider;
    Platform::CTweenHandle tween;

private:
    Platform::CPhysicsWorld* physicsWorld = nullptr;
};
}  // namespace Pexora
