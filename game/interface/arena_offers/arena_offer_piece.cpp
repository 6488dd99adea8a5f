/*
 * Sets up and takes down the tap collider of a board piece; InitTapCollider keeps the physics
 * world so that Release can remove the collider from the same one.
 */
#include "game/interface/arena_offers/arena_offer_piece.h"

#include "game/model/input/layer.h"
#include "platform/object/object.h"
#include "platform/physics/physics_world.h"

namespace Pexora
{
void CArenaOfferPiece::InitTapCollider(Platform::CPhysicsWorld* physics, float radius)
{
    Object().SetLayer(CLayer::Grid);
    collider.SetOwner(&Object());
    collider.SetLayer(CLayer::Grid);
    collider.SetSphere(glm::vec3(0.0f), radius);
    physicsWorld = physics;
    if (physicsWorld != nullptr)
        physicsWorld->Add(collider);
}

void CArenaOfferPiece::Release()
{
    tween.Kill();
    if (physicsWorld != nullptr)
        physicsWorld->Remove(collider);
    // Cleared so that a second Release skips the removal.
    physicsWorld = nullptr;
}
}  // namespace Pexora
