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
class CArenaAntForFreeController;

// The egg on the board that a tap turns into the ant-for-free offer. It grows in, then pulses while
// shown, and shrinks away when hidden.
class CArenaAntForFreeEgg : public Platform::CComponent, public ICollisionHandler
{
public:
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr int kPulseLoops = 10000;
    static constexpr float kHideSeconds = 1.0f;
    static constexpr float kColliderRadius = 1.0f;  // [Units: wu]

    // Keeps the controller, puts the tap collider into the physics world when there is one and hides.
    void Init(CArenaAntForFreeController& owner, Platform::CPhysicsWorld* physics);
    void Release();
    void Show();
    // True when it was shown.
    bool TryHide();
    bool IsActive() const { return isActive; }

    void OnPointerClick() override;
    void OnPointerHold() override {}

private:
    void KillTweens();

    CArenaAntForFreeController* controller = nullptr;
    Platform::CPhysicsWorld* physicsWorld = nullptr;
    Platform::CCollider eggCollider;
    Platform::CTweenHandle tween;
    bool isActive = false;
};
}  // namespace Pexora
