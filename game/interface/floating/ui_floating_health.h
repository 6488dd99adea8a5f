#pragma once

#include <glm/vec3.hpp>

#include "game/interface/floating/floating_kinds.h"
#include "game/interface/floating/ui_floating_canvas.h"
#include "platform/object/life_token.h"

namespace Platform
{
class CSlider;
}

namespace Pexora
{
class CUiFloatingHealthManager;
class CUnitBase;

// A health bar over a unit during a battle.
class CUiFloatingHealth : public CUiFloatingCanvas<EFloatingHealthType>
{
public:
    // Designer data, bound from the layout.
    EFloatingHealthType type = EFloatingHealthType::Player;
    Platform::CSlider* slider = nullptr;         // value 0-1
    glm::vec3 positionOffset{0.0f, 1.0f, 0.5f};  // from the unit's position [Units: wu]

    EFloatingHealthType Type() const override { return type; }
    void Init(CUiFloatingHealthManager& owner, CUnitBase& followed);
    void UpdateObject() override;
    void OnEnqueue() override;
    void OnDequeue() override;

    CUnitBase* Unit() const { return unit.Get(); }
    float CurrentHealth() const { return currentHealth; }

private:
    void UpdatePosition();
    void SetHealth(float value);

    CUiFloatingHealthManager* manager = nullptr;
    Platform::CHandle<CUnitBase> unit;
    float currentHealth = 0.0f;
};
}  // namespace Pexora
