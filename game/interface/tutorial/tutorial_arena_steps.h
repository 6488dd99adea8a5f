#pragma once

#include <vector>

#include "game/interface/tutorial/tutorial_component.h"
#include "game/model/config/config_ids.h"
#include "platform/object/life_token.h"
#include "platform/routines/routine.h"

namespace Pexora
{
class CUnitBase;

// Step 1: the units on the arena appear one by one, each with the purchase puff.
class CTutorialComponentOpening final : public CTutorialComponent
{
public:
    static constexpr glm::vec2 kOffset{600.0f, 600.0f};
    static constexpr double kStartSeconds = 0.4;
    static constexpr float kGrowSeconds = 0.4f;
    static constexpr double kUnitSeconds = 0.5;

    using CTutorialComponent::CTutorialComponent;

    void UpdateComponent() override;
    void Process() override;
    // Also puts every unit back to its full size.
    void Release() override;

private:
    Platform::CRoutine Appear();

    std::vector<Platform::CHandle<CUnitBase>> units;
    bool appeared = false;
};

// Steps 2, 5 and 9: the buy button of one kind is pointed at until a unit is added.
class CTutorialComponentBuyUnit final : public CTutorialComponent
{
public:
    CTutorialComponentBuyUnit(ETutorialState next, EUnitType unitType)
        : CTutorialComponent(next), type(unitType)
    {
    }

    void Process() override;

private:
    EUnitType type;
};

// Steps 3, 8 and 10: the Fight button is pointed at until the battle starts.
class CTutorialComponentPlayLevel final : public CTutorialComponent
{
public:
    static constexpr glm::vec2 kOffset{400.0f, 400.0f};

    using CTutorialComponent::CTutorialComponent;

    void Process() override;
};

// Step 4: after the battle the wheel's Claim button is pointed at; before it, the Fight button.
class CTutorialComponentSpinWheel final : public CTutorialComponent
{
public:
    static constexpr glm::vec2 kOffset{600.0f, 600.0f};

    using CTutorialComponent::CTutorialComponent;

    void Process() override;

private:
    void ProcessArena();
};
}  // namespace Pexora
