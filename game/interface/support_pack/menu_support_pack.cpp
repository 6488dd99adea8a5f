/*
 * Runs the support pack popup, which offers a unit and soft currency. Each opening works out both
 * rewards anew and enables the crystals and ad buttons. AddRewards pays the currency immediately
 * and queues the close, while the unit is handed over only in MenuCloseEnd. rewardGiven links the
 * two steps: it blocks a second payout and tells the close whether a unit is owed.
 */
#include "game/interface/support_pack/menu_support_pack.h"

#include <algorithm>

#include "engine/foundation/time/timer_extensions.h"
#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_unit_spawn.h"
#include "game/interface/menu_manager.h"
#include "game/interface/support_pack/menu_support_pack_ad_button.h"
#include "game/interface/support_pack/menu_support_pack_crystals_button.h"
#include "game/interface/widgets/ui_coins.h"
#include "game/interface/widgets/ui_unit.h"
#include "game/model/config/resources.h"
#include "game/model/economy/economy_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/time.h"

namespace Pexora
{
VelmoEngine::CMenuBase* CMenuSupportPack::Init(VelmoEngine::CMenuManagerBase* manager)
{
    // A manager of another type gives null here, and the widgets are then initialised without
    // resources or upgrades.
    const auto* menus = dynamic_cast<const CMenuManager*>(manager);
    CPlayerDataManager* playerData = menus != nullptr ? menus->Context().PlayerData : nullptr;
    const CResources* resources = menus != nullptr ? menus->Context().Resources : nullptr;
    if (bestUnit != nullptr)
        bestUnit->Init(
            {.Resources = resources, .Upgrades = playerData != nullptr ? &playerData->Upgrades() : nullptr});
    if (coinsBonus != nullptr)
        coinsBonus->Init(resources);
    VelmoEngine::CMenuBase* result = CMenuPexora::Init(manager);
    if (crystalsButton != nullptr)
        crystalsButton->Init(*this);
    if (adButton != nullptr)
        adButton->Init(*this);
    return result;
}

CPlayerDataManager* CMenuSupportPack::PlayerData() const
{
    const CMenuManager* menus = GameMenuManager();
    return menus != nullptr ? menus->Context().PlayerData : nullptr;
}

const CConfigSupportPack* CMenuSupportPack::Config() const
{
    const CMenuManager* menus = GameMenuManager();
    return menus != nullptr && menus->Context().Resources != nullptr
               ? &menus->Context().Resources->SupportPack()
               : nullptr;
}

// Picks the unit one id below the player's best, or the best itself at rank 1: id 14 at rank 4
// gives 13. The step is taken on the id, so the enum has to keep neighbouring ranks of a unit on
// neighbouring ids.
EUnit CMenuSupportPack::RewardUnitFor(const CConfigUnit& best)
{
    return ToInt(best.Rank()) > 1 ? static_cast<EUnit>(ToInt(best.Id()) - 1) : best.Id();
}

void CMenuSupportPack::MenuOpenStart()
{
    CMenuPexora::MenuOpenStart();
    // Both rewards are computed before the widgets are repainted, since those show rewardUnit and
    // softCurrencyReward as they stand.
    SetBestPlayerUnit();
    SetCurrencyReward();
    if (crystalsButton != nullptr)
        crystalsButton->SetPrice();
    if (adButton != nullptr)
        adButton->SetText();
    if (bestUnit != nullptr && rewardUnit != EUnit::None)
        bestUnit->Repaint(rewardUnit);
    if (coinsBonus != nullptr)
        coinsBonus->Repaint(softCurrencyReward.Value, softCurrencyReward.Id);
    SetButtonsInteractable(true);
    // Cleared on opening rather than on closing, because the close still reads it for the unit and
    // for analytics.
    rewardGiven = false;
}

void CMenuSupportPack::SetBestPlayerUnit()
{
    const CPlayerDataManager* playerData = PlayerData();
    if (playerData == nullptr)
        return;
    const EUnit highest = playerData->Units().GetHighestUnit(EUnitType::None);
    const CConfigUnit* best = playerData->Units().GetConfigUnit(highest);
    // Without a config there is no rank to step down from, so the highest unit is offered
    // unchanged.
    rewardUnit = best != nullptr ? RewardUnitFor(*best) : highest;
}

void CMenuSupportPack::SetCurrencyReward()
{
    const CMenuManager* menus = GameMenuManager();
    const CConfigSupportPack* config = Config();
    if (menus == nullptr || menus->Context().Economy == nullptr || config == nullptr)
        return;
    const SCurrency levelReward = menus->Context().Economy->ComputeLevelReward(1.0f);
    // Scales with the player's progress: a level reward of 200 and a multiplier of 3 give 600.
    softCurrencyReward = SCurrency{ECurrency::SoftCurrency, config->RewardMultiplier() * levelReward.Value};
}

bool CMenuSupportPack::HasSpaceForUnit() const
{
    const CPlayerDataManager* playerData = PlayerData();
    return playerData != nullptr && playerData->Units().CanAddUnit(1, true);
}

// Pays out at most once per opening and returns false when nothing was given. HasSpaceForUnit is
// also the null check for playerData, as it fails without player data.
bool CMenuSupportPack::AddRewards(bool isByAd)
{
    CPlayerDataManager* playerData = PlayerData();
    // The ant is placed only at the close; a pack without room for it would lose it.
    if (rewardGiven || !HasSpaceForUnit())
        return false;
    // Set before the close is queued, so a second press during the delay after an ad is refused.
    rewardGiven = true;
    SetButtonsInteractable(false);
    playerData->Currency().AddCurrency(softCurrencyReward,
                                       coinsBonus != nullptr ? coinsBonus->ParticleSource() : nullptr);
    // Restarts the wait that CArenaSupportPackController::IsSupportPackValid measures; closing the
    // popup without a claim doesn't reach this line.
    playerData->Other().SetLastSupportPackTime(CTime::GetTime());
    if (isByAd)
        VelmoEngine::CTimerExtensionsForBehaviour::Timer(
            *this, [this] { QueuCloseThisMenu(); }, kCloseAfterAdsSeconds, true);
    else
        QueuCloseThisMenu();
    return true;
}

void CMenuSupportPack::SetButtonsInteractable(bool state)
{
    if (crystalsButton != nullptr)
        crystalsButton->SetInteractable(state);
    if (adButton != nullptr)
        adButton->SetInteractable(state);
}

void CMenuSupportPack::MenuCloseEnd()
{
    CMenuPexora::MenuCloseEnd();
    // Comes before the analytics call and leaves rewardGiven untouched, so the report still tells
    // a claimed pack from a dismissed one.
    SpawnUnit();
    const CMenuManager* menus = GameMenuManager();
    if (menus != nullptr && adButton != nullptr)
        SInterfaceAnalytics::Call(menus->Context().Analytics.SupportPack, rewardGiven,
                                  adButton->AllAdsWatched());
}

void CMenuSupportPack::SpawnUnit()
{
    CPlayerDataManager* playerData = PlayerData();
    if (!rewardGiven || playerData == nullptr)
        return;
    const CMenuManager* menus = GameMenuManager();
    CArena* arena = menus != nullptr ? FindActiveArena(menus->Context().GameSystems) : nullptr;
    // A unit placed on the active arena ends the handover. With no arena, or when the spawn yields
    // nothing, the unit goes into the player's data instead, so a claimed reward isn't lost.
    if (arena != nullptr && SpawnBoughtUnit(*arena, rewardUnit) != nullptr)
        return;
    playerData->Units().AddUnit(rewardUnit);
}
}  // namespace Pexora
