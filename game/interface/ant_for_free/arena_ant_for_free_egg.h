#pragma once

#include "game/interface/arena_offers/arena_offer_piece.h"

namespace Platform
{
class CPhysicsWorld;
}

namespace Pexora
{
class CArenaAntForFreeController;

// The egg on the board that a tap turns into the ant-for-free offer. It grows in, then pulses while
// shown, and shrinks away when hidden.
class CArenaAntForFreeEgg : public CArenaOfferPiece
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
    void Show();
    // True when it was shown.
    bool TryHide();
    bool IsActive() const { return isActive; }

    void OnPointerClick() override;

private:
    CArenaAntForFreeController* controller = nullptr;
    bool isActive = false;
};
}  // namespace Pexora
