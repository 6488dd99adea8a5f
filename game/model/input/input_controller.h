#pragma once

#include <cstdint>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "game/model/input/input_key.h"
#include "platform/input/input_source.h"
#include "platform/input/screen_rect.h"
#include "platform/object/component.h"

namespace Platform
{
class CPhysicsWorld;
}

namespace Pexora
{
class CCameraController;
class CInputCollisionDetection;

// Turns the platform's mouse buttons, touches and back key into key states with frame stamps and
// listeners, answers the pointer, and has its collision detection deliver clicks on scene objects.
class CInputController : public Platform::CComponent
{
public:
    // The game controller's input source, camera and the physics world of the scene's interactable
    // objects; the collision detection is the one found below this object.
    void Init(Platform::IInputSource& source, CCameraController* cameraController,
              const Platform::CPhysicsWorld* physicsWorld);

    // The reading steps of Tick without the scene click test.
    void UpdatePlayerInput();
    void UpdateMouseInput();
    void UpdateKeyInput();
    void UpdateInputKeyState(EInputKey key, EInputKeyState state);

    // Made and kept on first use.
    CInputKey& GetInputKey(EInputKey key);
    void AddKeyListener(EInputKey key, const VelmoEngine::CAction<EInputKeyState>& action);
    void RemoveKeyListener(EInputKey key, const VelmoEngine::CAction<EInputKeyState>& action);

    bool IsInputKeyDown(EInputKey key);
    bool IsInputKeyUp(EInputKey key);
    bool IsInputKeyPressed(EInputKey key);
    // A press of the key came in this frame, even when it was released again in the same frame.
    bool WentDownThisFrame(EInputKey key);

    // The mouse while fewer than two fingers touch the screen, else the first finger. [Units: window points]
    glm::vec2 PointerPosition() const;
    // PointerPosition over the screen's width and height (0 while the screen has no size).
    glm::vec2 PointerPositionNormalized() const;
    int TouchCount() const;
    Platform::SWindowSize ScreenSize() const;

    bool IsPointerCollision(const Platform::SScreenRect& rect) const;
    static bool IsPointCollision(const Platform::SScreenRect& rect, const glm::vec2& point);

    CInputCollisionDetection* CollisionDetection() const { return collisionDetection; }
    int64_t CurrentFrame() const;

protected:
    void Tick() override;
    void OnTeardown() override;

private:
    Platform::IInputSource* source = nullptr;
    std::unordered_map<EInputKey, CInputKey> inputKeys;
    CInputCollisionDetection* collisionDetection = nullptr;
};
}  // namespace Pexora
