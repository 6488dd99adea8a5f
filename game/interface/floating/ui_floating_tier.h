#pragma once

#include <glm/vec3.hpp>

#include "game/interface/floating/floating_kinds.h"
#include "game/interface/floating/ui_floating_canvas.h"
#include "platform/object/life_token.h"

namespace Pexora
{
class CUiFloatingTierManager;
class CUiTier;
class CUnitBase;

// A badge with a unit's rank and type over it while it stands on the board outside a battle.
class CUiFloatingTier : public CUiFloatingCanvas<EFloatingTierType>
{
public:
    // Designer data, bound from the layout.
    CUiTier* unitTier = nullptr;
    glm::vec3 positionOffset{0.0f, 1.0f, 0.4f};  // [Units: wu]

    EFloatingTierType Type() const override { return EFloatingTierType::Player; }
    void InitObject(int itemIndex) override;
    void Init(CUiFloatingTierManager& owner, CUnitBase& followed);
    void UpdateObject() override;
    void OnEnqueue() override;
    void OnDequeue() override;

    CUnitBase* Unit() const { return unit.Get(); }

private:
    CUiFloatingTierManager* manager = nullptr;
    Platform::CHandle<CUnitBase> unit;
};
}  // namespace Pexora
