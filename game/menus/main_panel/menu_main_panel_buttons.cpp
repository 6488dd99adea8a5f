/*
 * Gives each tab button the menu it opens and, for Daily, Shop and Upgrades, the count on its
 * badge. A click runs the base handler first for its sound, then goes through the menu manager if
 * there is one. SetMarker runs at the panel's opening and relies on Init having set parentMenu; it
 * places no badge when the context lacks the data it counts.
 */
#include "game/menus/main_panel/menu_main_panel_buttons.h"

#include "game/interface/menu_manager.h"
#include "game/menus/main_panel/menu_main_panel.h"
#include "game/model/config/resources.h"
#include "game/model/economy/daily_challenges_manager.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
namespace
{
CMenuManager* Menus(const CMenuMainPanel* panel)
{
    return panel != nullptr ? panel->MenuManager() : nullptr;
}
}  // namespace

void CMenuMainPanelButtonBattle::OnButtonClick()
{
    CMenuMainPanelButtonBase::OnButtonClick();
    if (CMenuManager* menus = Menus(parentMenu))
        menus->OpenWorld(false);
}

void CMenuMainPanelButtonCollections::OnButtonClick()
{
    CMenuMainPanelButtonBase::OnButtonClick();
    if (CMenuManager* menus = Menus(parentMenu))
        menus->OpenCollections();
}

int CMenuMainPanelButtonDaily::CountClaimable(CDailyChallengesManager& challenges,
                                              const CResources& resources)
{
    int count = 0;
    // A challenge counts once its progress reaches the required amount and its reward is not
    // taken: with 10 required, 9 adds 0, while 10 or 12 adds 1. One without a config is passed
    // over.
    for (const CDailyChallenge& challenge : challenges.GetAllChallenges())
        if (const CConfigDailyChallenge* config =
                resources.DailyChallenges().GetConfig(challenge.Id(), false))
            count += !challenge.RewardTaken() && challenge.CurrentProgress() >= config->RequiredAmount();
    return count;
}

void CMenuMainPanelButtonDaily::SetMarker()
{
    const SMenuManagerContext* context = parentMenu->Context();
    if (context == nullptr || context->Challenges == nullptr || context->Resources == nullptr)
        return;
    // The lambda copies the two pointers and counts anew at each call, so the number follows
    // progress and claims while the panel is open. Both objects have to outlive the badge's use of
    // it.
    PlaceMarker([challenges = context->Challenges, resources = context->Resources]
                { return CountClaimable(*challenges, *resources); },
                EMarkerColor::Red);
}

void CMenuMainPanelButtonDaily::OnButtonClick()
{
    CMenuMainPanelButtonBase::OnButtonClick();
    if (CMenuManager* menus = Menus(parentMenu))
        menus->OpenDailyChallenges();
}

int CMenuMainPanelButtonShop::CountFreePacks(CPlayerDataManager& data)
{
    int count = 0;
    // Each source whose free reward is not yet taken adds 1, so the result runs from 0 to 2.
    for (const EAdSourceRewarded source :
         {EAdSourceRewarded::SmallCoinsPack, EAdSourceRewarded::SmallCrystalsPack})
        count += !data.Ads()[source].IsFreeRewardTaken();
    return count;
}

void CMenuMainPanelButtonShop::SetMarker()
{
    const SMenuManagerContext* context = parentMenu->Context();
    if (context == nullptr || context->PlayerData == nullptr)
        return;
    // Decided once per opening: a pack that frees up meanwhile waits for the next one.
    freePacks = CountFreePacks(*context->PlayerData);
    // At 0 no badge is requested at all. The lambda returns the stored member rather than counting
    // again, and it holds this button, which must live as long as the badge polls it.
    if (freePacks > 0)
        PlaceMarker([this] { return freePacks; }, EMarkerColor::Red);
}

void CMenuMainPanelButtonShop::OnButtonClick()
{
    CMenuMainPanelButtonBase::OnButtonClick();
    if (CMenuManager* menus = Menus(parentMenu))
        menus->OpenShopMenu();
}

int CMenuMainPanelButtonUpgrades::CountAffordable(const CPlayerDataManager& data, const CResources& resources)
{
    int count = 0;
    for (const CConfigUpgrade* config : resources.Upgrades().GetAllConfigs())
    {
        if (config->Ignore())
            continue;
        const int level = data.Upgrades().GetUpgrade(config->Id()).Level;
        // Checked before the price, so GetPrice is not asked for a level beyond the last.
        if (config->IsMaxLevel(level))
            continue;
        // The price is that of the next level: an upgrade at level 3 is priced for level 4.
        const SCurrency price = config->GetPrice(level + 1);
        // Each price is compared with the whole balance, not with what other upgrades would leave.
        // With 100 coins and two upgrades at 80 the count is 2, though only one can be bought.
        count += data.Currency().HaveCurrency(price.Id, price.Value);
    }
    return count;
}

void CMenuMainPanelButtonUpgrades::SetMarker()
{
    const SMenuManagerContext* context = parentMenu->Context();
    if (context == nullptr || context->PlayerData == nullptr || context->Resources == nullptr)
        return;
    // Counted again at each poll, so the badge follows purchases and income while the panel stays
    // open.
    PlaceMarker([data = context->PlayerData, resources = context->Resources]
                { return CountAffordable(*data, *resources); },
                EMarkerColor::Green);
}

void CMenuMainPanelButtonUpgrades::OnButtonClick()
{
    CMenuMainPanelButtonBase::OnButtonClick();
    if (CMenuManager* menus = Menus(parentMenu))
        menus->OpenUpgrade();
}
}  // namespace Pexora
