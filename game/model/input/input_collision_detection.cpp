/*
 * Turns a mouse button press into a raycast from the camera and calls the handlers on the object
 * it hits. Init supplies the collaborators, then UpdateInput runs once per tick and passes a fresh
 * press to TestCollision. Without a camera or physics world the pointer position is still tracked,
 * but no object is tested.
 */
#include "game/model/input/input_collision_detection.h"

#include "game/model/camera/camera_controller.h"
#include "game/model/input/collision_handler.h"
#include "game/model/input/input_controller.h"
#include "game/model/input/layer.h"
#include "platform/object/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace Pexora
{
namespace
{
// Initial capacity only; an object may carry more handlers.
constexpr size_t kReservedHandlers = 4;
}  // namespace

void CInputCollisionDetection::Init(CInputController& input, CCameraController* camera,
                                    const Platform::CPhysicsWorld* physics)
{
    inputController = &input;
    cameraController = camera;
    physicsWorld = physics;
    handlers.reserve(kReservedHandlers);
}

void CInputCollisionDetection::UpdateInput()
{
    if (inputController == nullptr)
        return;
    lastPointerPosition = glm::vec3(inputController->PointerPositionNormalized(), 0.0f);
    // A tap pressed and released within one frame still reaches the object.
    if (inputController->WentDownThisFrame(EInputKey::LeftMouseButton))
        TestCollision(ECollisionState::Click);
}

void CInputCollisionDetection::TestCollision(ECollisionState state)
{
    if (cameraController == nullptr || physicsWorld == nullptr)
        return;
    // A pointer over the UI or a second finger drops the press before any raycast.
    if (cameraController->IsPointerOverUi() || inputController->TouchCount() > 1)
        return;
    Platform::SRaycastHit hit;
    if (!physicsWorld->Raycast(cameraController->GetPointerForwardRay(), RaycastLength,
                               CLayerMask::Interactable, hit))
        return;
    Platform::CObject* hitObject = hit.Collider != nullptr ? hit.Collider->Owner() : nullptr;
    if (hitObject == nullptr)
        return;
    // The vector is a member reused between hits, so a handler must not call TestCollision, which
    // would refill it during the loop below.
    handlers.clear();
    hitObject->GetComponents<ICollisionHandler>(handlers);
    for (ICollisionHandler* handler : handlers)
    {
        if (state == ECollisionState::Hold)
            handler->OnPointerHold();
        else if (state == ECollisionState::Click)
            handler->OnPointerClick();
    }
}
}  // namespace Pexora
