/*
 * Offers the bought unit together with the following kinds and hands them out once a button has
 * settled how they are paid for. SetMenu fixes the unit the offer starts from, the buttons check
 * HasSpaceForExtraUnits and then call SpawnUnits, and that places the units, reports the result
 * and queues the close. Player data, config and arena are looked up through the menu manager at
 * each use, while the ad data is kept from Init.
 */
#include "game/interface/earn_extra/menu_earn_extra_units.h"

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_unit_spawn.h"
#include "game/battle/board/arena_grid.h"
#include "game/interface/earn_extra/menu_earn_extra_units_ad_button.h"
#include "game/interface/earn_extra/menu_earn_extra_units_crystals_button.h"
#include "game/interface/menu_manager.h"
#include "game/interface/widgets/ui_unit.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
VelmoEngine::CMenuBase* CMenuEarnExtraUnits::Init(VelmoEngine::CMenuManagerBase* manager)
{
    const auto* menus = dynamic_cast<const CMenuManager*>(manager);
    CPlayerDataManager* playerData = menus != nullptr ? menus->Context().PlayerData : nullptr;
    if (playerData != nullptr)
        adData = &playerData->Ads()[EAdSourceRewarded::EarnExtraUnits];
    const SUnitBadgeData badges{.Resources = menus != nullptr ? menus->Context().Resources : nullptr,
                                .Upgrades = playerData != nullptr ? &playerData->Upgrades() : nullptr};
    for (CUiUnit* card : {unit1, unit2})
        if (card != nullptr)
            card->Init(badges);
    VelmoEngine::CMenuBase* result = CMenuPexora::Init(manager);
    if (adButton != nullptr)
        adButton->Init(*this);
    if (crystalsButton != nullptr)
        crystalsButton->Init(*this);
    return result;
}

CPlayerDataManager* CMenuEarnExtraUnits::PlayerData() const
{
    const CMenuManager* menus = GameMenuManager();
    return menus != nullptr ? menus->Context().PlayerData : nullptr;
}

int CMenuEarnExtraUnits::CrystalsPrice() const
{
    const CMenuManager* menus = GameMenuManager();
    // Without a menu manager or resources the price is 0, as is the number of extra units below.
    return menus != nullptr && menus->Context().Resources != nullptr
               ? menus->Context().Resources->EarnExtraUnits().CrystalsPrice()
               : 0;
}

int CMenuEarnExtraUnits::ExtraUnits() const
{
    const CMenuManager* menus = GameMenuManager();
    return menus != nullptr && menus->Context().Resources != nullptr
               ? menus->Context().Resources->EarnExtraUnits().ExtraUnits()
               : 0;
}

CArena* CMenuEarnExtraUnits::ActiveArena() const
{
    const CMenuManager* menus = GameMenuManager();
    return menus != nullptr ? FindActiveArena(menus->Context().GameSystems) : nullptr;
}

// Has to run for each unit offered, because SpawnUnits also starts from activeUnit. The cards
// count up from it: for a kind numbered 3 they show 4 and 5.
void CMenuEarnExtraUnits::SetMenu(EUnit unit)
{
    activeUnit = unit;
    if (unit1 != nullptr)
        unit1->Repaint(static_cast<EUnit>(ToInt(unit) + 1));
    if (unit2 != nullptr)
        unit2->Repaint(static_cast<EUnit>(ToInt(unit) + 2));
    if (adButton != nullptr)
        adButton->Repaint();
    if (crystalsButton != nullptr)
        crystalsButton->SetPrice();
}

void CMenuEarnExtraUnits::MenuOpenStart()
{
    CMenuPexora::MenuOpenStart();
    offerTaken = EOfferTaken::No;
    PlaySound(EAudio::TrioInOne);
}

void CMenuEarnExtraUnits::MenuCloseStart()
{
    CMenuPexora::MenuCloseStart();
    // SpawnUnits has already reported an offer that was taken, so only a declined one is reported
    // here.
    if (offerTaken == EOfferTaken::No)
        if (const CMenuManager* menus = GameMenuManager())
            SInterfaceAnalytics::Call(menus->Context().Analytics.TakeExtraFreeUnits, false, false);
}

bool CMenuEarnExtraUnits::HasSpaceForExtraUnits() const
{
    const CPlayerDataManager* playerData = PlayerData();
    // The 1 is the bought unit itself: with 2 extra units there must be room for 3.
    return playerData != nullptr && playerData->Units().CanAddUnit(ExtraUnits() + 1, true);
}

void CMenuEarnExtraUnits::SpawnUnits(EOfferTaken how)
{
    CPlayerDataManager* playerData = PlayerData();
    if (playerData == nullptr)
        return;
    CArena* arena = ActiveArena();
    // Without an arena this stays 0, which keeps the loop from dereferencing the null pointer.
    int free = arena != nullptr ? arena->Grid().GetFreePositions(ETeam::Player) : 0;
    // Runs up to and including ExtraUnits(), as step 0 is the bought unit. With 2 extra units and
    // 1 free cell, the bought unit goes onto the board and the next two kinds into the inventory.
    for (int i = 0; i <= ExtraUnits(); ++i)
    {
        const auto unit = static_cast<EUnit>(ToInt(activeUnit) + i);
        // A failed spawn uses up no cell and sends the unit to the inventory, so no unit is lost.
        if (free > 0 && SpawnBoughtUnit(*arena, unit) != nullptr)
            --free;
        else
            playerData->Units().AddUnitIntoInventory(unit);
    }
    // Set before the close is queued, otherwise MenuCloseStart would report the offer as declined
    // as well.
    offerTaken = how;
    if (how == EOfferTaken::ViaAd && adData != nullptr && !adData->IsFreeRewardTaken())
        adData->SetRewardIsTaken();
    if (const CMenuManager* menus = GameMenuManager())
        SInterfaceAnalytics::Call(menus->Context().Analytics.TakeExtraFreeUnits, true,
                                  how == EOfferTaken::ViaAd);
    QueuCloseThisMenu();
}
}  // namespace Pexora
