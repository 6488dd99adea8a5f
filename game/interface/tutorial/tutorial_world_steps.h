#pragma once

#include "game/interface/tutorial/tutorial_component.h"

namespace Pexora
{
// Step 11: from level 7 on, the arena menu's Home button is pointed at until the world map is entered.
class CTutorialComponentOpenWorld final : public CTutorialComponent
{
public:
    static constexpr glm::vec2 kOffset{200.0f, 200.0f};

    using CTutorialComponent::CTutorialComponent;

    void Process() override;
};

// Step 12: the main panel's daily button is pointed at until the daily challenges open.
class CTutorialComponentOpenDailyChallenge final : public CTutorialComponent
{
public:
    static constexpr glm::vec2 kOffset{200.0f, 200.0f};
    static constexpr int kDailyButton = 4;

    using CTutorialComponent::CTutorialComponent;

    void Process() override;
};
}  // namespace Pexora
