#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "game/model/config/enum_table.h"
#include "platform/object/component.h"

namespace Platform
{
class CPhysicsWorld;
}

namespace Pexora
{
class CCameraController;
class CInputController;
class ICollisionHandler;

#define PEXORA_ECOLLISIONSTATE(X) X(None, 0) X(Click, 1) X(Hold, 2)
PEXORA_ENUM(ECollisionState, int32_t, PEXORA_ECOLLISIONSTATE)

// Delivers a press on an interactable scene object to that object's handlers. Only clicks are sent,
// and a press counts at once, without waiting for the release.
class CInputCollisionDetection : public Platform::CComponent
{
public:
    static constexpr float RaycastLength = 400.0f;  // [Units: wu]

    void Init(CInputController& input, CCameraController* camera, const Platform::CPhysicsWorld* physics);
    // Every frame, from the input controller.
    void UpdateInput();
    void TestCollision(ECollisionState state);

    // The pointer in screen fractions, z = 0.
    const glm::vec3& LastPointerPosition() const { return lastPointerPosition; }

private:
    CInputController* inputController = nullptr;
    CCameraController* cameraController = nullptr;
    const Platform::CPhysicsWorld* physicsWorld = nullptr;
    glm::vec3 lastPointerPosition{0.0f};
    std::vector<ICollisionHandler*> handlers;  // reused for each hit
};
}  // namespace Pexora
