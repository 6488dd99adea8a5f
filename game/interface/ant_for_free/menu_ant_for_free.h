#pragma once

#include "game/interface/menu_id.h"
#include "game/interface/menu_pexora.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/config_offers.h"

namespace Pexora
{
class CMenuAntForFreeClaimButton;
class CMenuAntForFreePool;
class CPlayerDataManager;

// The ant-for-free offer opened from the egg on the board: three candidate ants, one of which a
// rewarded ad wins; the winner is placed 1.5 s after the roll and the menu closes.
class CMenuAntForFree : public CMenuPexora
{
public:
    static constexpr double kSpawnDelaySeconds = 1.5;

    // Designer data, bound from the layout.
    CMenuAntForFreePool* pool = nullptr;
    CMenuAntForFreeClaimButton* claimButton = nullptr;

    int GetMenuId() const override { return ToInt(EMenuId::AntForFree); }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;

    void ShowFinalReward();
    // The player's first claim ever wins the middle candidate; later ones roll.
    CConfigAntForFree::ERank GetRank();
    // On the board's first free player cell, else into the player's units.
    void SpawnUnit(EUnit unit);
    bool FinalRewardShown() const { return finalRewardShown; }
    CPlayerDataManager* PlayerData() const;

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;

private:
    bool finalRewardShown = false;
};
}  // namespace Pexora
