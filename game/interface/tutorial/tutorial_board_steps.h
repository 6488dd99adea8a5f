#pragma once

#include "game/interface/tutorial/tutorial_component.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
class CArena;
class CArenaGridElement;
class CMenuArena;

// A step played on the board. Each plan is made from the board as it is, so a step whose units have
// changed (bought, merged, or restored after a restart) shows the way from there.
class CTutorialComponentBoard : public CTutorialComponent
{
public:
    static constexpr glm::vec2 kOffset{1000.0f, 1000.0f};
    static constexpr EUnit kFirstRank = EUnit::Melee_01;
    static constexpr EUnit kSecondRank = EUnit::Melee_02;

    using CTutorialComponent::CTutorialComponent;

protected:
    // The cell of the n-th player unit of the kind standing on the board, in the unit manager's order.
    static CArenaGridElement* FindPlayerCell(const CArena& arena, EUnit kind, int nth);
    // Towards a second-rank ant: a swipe between two first-rank ants, or the melee buy button while
    // there are fewer than two. Any added unit makes a new plan; false (logged) when none can be shown.
    bool GuideToMerge(CMenuArena& menu, const CArena& arena);
    // The arena menu and arena when the board can be played on; otherwise waits for the menu.
    bool ReadyToPlay(CMenuArena*& menu, CArena*& arena);
};

// Step 6: two first-rank ants are merged into a second-rank one.
class CTutorialComponentMergeUnit final : public CTutorialComponentBoard
{
public:
    using CTutorialComponentBoard::CTutorialComponentBoard;

    void Process() override;
};

// Step 7: the second-rank ant is moved to the front row.
class CTutorialComponentMoveUnit final : public CTutorialComponentBoard
{
public:
    static constexpr int kFrontRow = 2;

    using CTutorialComponentBoard::CTutorialComponentBoard;

    void Process() override;
};
}  // namespace Pexora
