#pragma once

#include "game/model/config/config_field_enums.h"

namespace Pexora
{
class CAdsManagerPexora;

// The interstitial after a lost battle, from level kFirstLevel on while the remote switch
// InterestAd is on: after every such defeat when InterestAB is 2, once per level in a run when it
// is 1, else never.
class CDefeatInterstitial
{
public:
    static constexpr int kFirstLevel = 6;

    // level: the player's level after the battle.
    void OnBattleEnded(CAdsManagerPexora& adsManager, EBattleResult result, int level);

private:
    // Of the last request in this run, in memory only.
    int currentLevel = 0;
};
}  // namespace Pexora
