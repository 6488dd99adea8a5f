#pragma once

#include <glm/vec3.hpp>

#include "game/interface/floating/floating_kinds.h"
#include "game/interface/floating/ui_floating_canvas.h"

namespace Pexora
{
class CUiFloatingNumberManager;
class CUiNumber;
class CUnitBase;

// A damage number that rises from where its unit was hit and goes back to its pool after Duration.
class CUiFloatingNumber : public CUiFloatingCanvas<EFloatingNumberType>
{
public:
    static constexpr float Duration = 0.5f;  // [Units: s]
    // How far the spawn point strays from the unit, each way along x and z. [Units: wu]
    static constexpr float kSpread = 0.5f;

    // Designer data, bound from the layout.
    EFloatingNumberType type = EFloatingNumberType::Damage;
    CUiNumber* label = nullptr;
    glm::vec3 positionOffset{0.0f, 1.0f, 0.0f};  // [Units: wu]

    EFloatingNumberType Type() const override { return type; }
    void Init(CUiFloatingNumberManager& owner, const CUnitBase& target, int damage);
    void UpdateObject() override;
    void OnEnqueue() override;
    void OnDequeue() override;

    // Fast first, slowing down: 1 - (1 - p)^2.
    static float Interpolation(float p) { return 1.0f - (1.0f - p) * (1.0f - p); }
    static float InterpolationQuad(float p) { return p * p; }

private:
    void UpdatePosition();

    CUiFloatingNumberManager* manager = nullptr;
    glm::vec3 originPosition{0.0f};
    float time = 0.0f;  // since spawn [Units: s]
};
}  // namespace Pexora
