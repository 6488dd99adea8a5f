#pragma once

#include <glm/vec3.hpp>

#include "game/interface/arena_offers/arena_offer_piece.h"

namespace Platform
{
class CPhysicsWorld;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class CArenaBonusIncomeController;

// The balloon ant of the bonus income: it flies from its start to its end position until tapped,
// and pops away once the offer's menu has closed.
class CArenaBonusIncomeUnit : public CArenaOfferPiece
{
public:
    static constexpr float kPopScale = 1.5f;
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kShrinkSeconds = 0.4f;
    static constexpr float kColliderRadius = 1.2f;  // [Units: wu]

    // Designer data.
    glm::vec3 startPosition{-12.0f, 4.0f, 2.0f};
    glm::vec3 endPosition{12.0f, 4.0f, 2.0f};
    glm::vec3 moveSpeed{2.0f, 0.0f, 0.0f};  // [Units: wu/s]
    // What the pointing hand follows.
    Platform::CRectTransform* handTarget = nullptr;

    // Keeps the controller, puts the tap collider into the physics world when there is one and
    // deactivates.
    void Init(CArenaBonusIncomeController& owner, Platform::CPhysicsWorld* physics);
    void SetActive(bool state);
    void Run() { SetActive(true); }
    void Hide();
    void Deactivate();
    bool IsClicked() const { return clicked; }
    Platform::CRectTransform* HandTarget() const { return handTarget; }

    void OnPointerClick() override;

protected:
    void Tick() override;

private:
    CArenaBonusIncomeController* controller = nullptr;
    bool clicked = false;
};
}  // namespace Pexora
