#pragma once

#include <vector>

#include "game/model/config/config_ids.h"
#include "game/model/config/config_offers.h"
#include "platform/object/component.h"

namespace Pexora
{
class CMenuAntForFree;
class CMenuAntForFreePoolUnit;

// The three candidate ants of the ant-for-free offer: a basic ant, one of half the player's best rank
// and one as good as the best.
class CMenuAntForFreePool : public Platform::CComponent
{
public:
    static constexpr int antCount = 3;

    // Designer data, bound from the layout: the candidates' cards, lowest rank first.
    std::vector<CMenuAntForFreePoolUnit*> candidates;

    void Init(CMenuAntForFree& menu);
    // New candidates from the player's best ant on the board.
    void Repaint();
    // The winner slides to the middle; the others fade.
    void ShowFinalReward(CConfigAntForFree::ERank rank);
    // The candidate's unit of that rank; none when there is none.
    EUnit GetUnit(CConfigAntForFree::ERank rank) const;
    static EUnit GetRandomBasicUnit();
    // The middle candidate's rank: half the best one's, rounded up.
    static int MiddleRank(int bestRank);

private:
    CMenuAntForFree* parentMenu = nullptr;
};
}  // namespace Pexora
