/*
 * Drives the popup for an unlocked unit, whose reward is paid after a rewarded ad. Init collects
 * the child parts and gives the widgets their data sources, then InitData fills them with one unit
 * and allows a claim. ClaimReward plays the ad and, on success, pays and queues the close. The
 * tweens run from the end of opening to the start of closing.
 */
#include "game/interface/unlocked_unit/menu_unlocked_unit.h"

#include "engine/presentation/tweens/tweener.h"
#include "game/interface/menu_id.h"
#include "game/interface/menu_manager.h"
#include "game/interface/rewarded_ads.h"
#include "game/interface/unlocked_unit/menu_unlocked_unit_component.h"
#include "game/interface/widgets/ui_statistic.h"
#include "game/interface/widgets/ui_tier.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace Pexora
{
int CMenuUnlockedUnit::GetMenuId() const
{
    return ToInt(EMenuId::UnlockedUnit);
}

VelmoEngine::CMenuBase* CMenuUnlockedUnit::Init(VelmoEngine::CMenuManagerBase* manager)
{
    // The parts read the menus' services, which the manager hands over here.
    VelmoEngine::CMenuBase* result = CMenuPexora::Init(manager);
    components.clear();
    Object().GetComponentsInChildren(components, true);
    for (IMenuUnlockedUnitComponent* part : components)
        part->Init(*this);
    const SMenuManagerContext* services = Services();
    // Without services the widgets are still initialised, with badge data left at its defaults.
    SUnitBadgeData badges;
    if (services != nullptr)
    {
        badges.Resources = services->Resources;
        if (services->PlayerData != nullptr)
            badges.Upgrades = &services->PlayerData->Upgrades();
    }
    icon.Init(nullptr);
    if (tier != nullptr)
        tier->Init(badges);
    for (CUiStatistic* statistic : statistics)
        statistic->Init(badges);
    return result;
}

void CMenuUnlockedUnit::InitData(EUnit newUnit)
{
    unit = newUnit;
    for (IMenuUnlockedUnitComponent* part : components)
        part->InitData(unit);
    const SMenuManagerContext* services = Services();
    // A unit with no config leaves the icon's earlier sprite in place.
    if (services != nullptr && services->Resources != nullptr)
        if (const CConfigUnit* config = services->Resources->Units().GetConfig(unit))
            icon.SetSprite(Platform::SpriteIdOf(config->Image()));
    if (tier != nullptr)
        tier->Set(unit);
    for (CUiStatistic* statistic : statistics)
        statistic->Set(unit);
    // The flag stays set after a paid claim, so this is what allows the next one.
    isProcessing = false;
}

void CMenuUnlockedUnit::ClaimReward()
{
    // Ignores further taps while an ad is pending, and claims on a popup that is not active.
    if (isProcessing || !IsActive())
        return;
    isProcessing = true;
    const SMenuManagerContext* services = Services();
    IRewardedAds* ads = services != nullptr ? services->Ads : nullptr;
    if (ads == nullptr)
    {
        // No ad can be shown: as a failed ad, nothing is paid and the popup stays.
        isProcessing = false;
        return;
    }
    // Only the second callback clears the flag, so a failed ad can be tried again, while a paid
    // reward cannot be claimed twice as the popup closes. Both callbacks hold this menu, which
    // must outlive the ad.
    ads->TryPlayAd(
        [this]
        {
            if (CPlayerDataManager* data = Services()->PlayerData)
                data->ClaimReward(EReward::UnlockedUnit, particleSource);
            QueuCloseThisMenu();
        },
        [this] { isProcessing = false; }, EAdSourceRewarded::UnlockedUnit);
}

const SMenuManagerContext* CMenuUnlockedUnit::Services() const
{
    const CMenuManager* menus = GameMenuManager();
    return menus != nullptr ? &menus->Context() : nullptr;
}

void CMenuUnlockedUnit::MenuOpenEnd()
{
    CMenuPexora::MenuOpenEnd();
    for (VelmoEngine::CTweener* tween : tweens)
        tween->Tween();
}

void CMenuUnlockedUnit::MenuCloseStart()
{
    CMenuPexora::MenuCloseStart();
    for (VelmoEngine::CTweener* tween : tweens)
        tween->Stop();
}

void CMenuUnlockedUnit::MenuCloseEnd()
{
    // The parts stay in the list after their release, ready for the next InitData.
    for (IMenuUnlockedUnitComponent* part : components)
        part->Release();
    CMenuPexora::MenuCloseEnd();
}
}  // namespace Pexora
