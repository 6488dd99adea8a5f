#pragma once

#include <glm/vec3.hpp>

#include "game/interface/unlocked_unit/menu_unlocked_unit_component.h"
#include "game/model/config/config_ids.h"

namespace Platform
{
class CTransform;
}

namespace Pexora
{
class CConfigUnit;
class CResourceManagerUnit;
class CUiNumber;

// How much one statistic grew against the rank below ("+8"), bobbing up and down while shown.
class CUiStatisticIncrease final : public CMenuUnlockedUnitComponent
{
public:
    static constexpr float kBobHeight = 10.0f;      // [Units: canvas units]
    static constexpr float kBobHalfSeconds = 0.3f;  // up, then as long down

    // Designer data, bound from the layout.
    EStatistic type = EStatistic::None;
    Platform::CTransform* content = nullptr;
    CUiNumber* label = nullptr;

    // The plain config values, without upgrades; 0 without a unit one rank lower.
    static int Increase(const CResourceManagerUnit& units, EUnit unit, EStatistic type);

    void Init(CMenuUnlockedUnit& menu) override;
    void InitData(EUnit unit) override;
    void Release() override;

protected:
    void Tick() override;

private:
    glm::vec3 origin{0.0f};
    bool bobbing = false;
    float bobSeconds = 0.0f;
};
}  // namespace Pexora
