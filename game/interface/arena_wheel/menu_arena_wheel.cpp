/*
 * Pays the reward of a battle once per opening and then lets the game go on. Init gathers the
 * parts, InitData hands them the battle's reward and result and opens the wheel for input, and a
 * claim or discard sets isProcessing so that a second tap does nothing. A claim runs from the
 * wheel's pulse through a free payment or an ad to Pay, which closes the menu after a delay; a
 * discard pays the base reward and closes at once. When the menu has closed, the parts are
 * released.
 */
#include "game/interface/arena_wheel/menu_arena_wheel.h"

#include <algorithm>
#include <utility>

#include "game/interface/arena_wheel/menu_arena_wheel_button_claim.h"
#include "game/interface/arena_wheel/menu_arena_wheel_core.h"
#include "game/interface/menu_id.h"
#include "game/interface/menu_manager.h"
#include "game/interface/rewarded_ads.h"
#include "game/model/economy/daily_challenges_manager.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
int CMenuArenaWheel::GetMenuId() const
{
    return ToInt(EMenuId::ArenaWheel);
}

VelmoEngine::CMenuBase* CMenuArenaWheel::Init(VelmoEngine::CMenuManagerBase* manager)
{
    // The parts read the menus' services, which the manager hands over here.
    VelmoEngine::CMenuBase* result = CMenuPexora::Init(manager);
    // Emptied so the list holds no parts from an earlier Init.
    components.clear();
    Object().GetComponentsInChildren(components, true);
    wheel = Object().GetComponentInChildren<CMenuArenaWheelCore>(true);
    buttonClaim = Object().GetComponentInChildren<CMenuArenaWheelButtonClaim>(true);
    // Parts found as A, wheel, B become wheel, A, B; the others keep their order, and without a
    // wheel nothing moves.
    std::stable_partition(components.begin(), components.end(),
                          [this](IMenuArenaWheelComponent* part) { return part == wheel; });
    for (IMenuArenaWheelComponent* part : components)
        part->Init(*this);
    return result;
}

void CMenuArenaWheel::InitData(const SCurrency& reward, EBattleResult result, std::function<void()> onClaim)
{
    // The flag stays set after a payment, so without this reset the next opening would refuse both
    // claim and discard.
    isProcessing = false;
    battleReward = reward;
    battleResult = result;
    onRewardClaim = std::move(onClaim);
    for (IMenuArenaWheelComponent* part : components)
        part->InitData(reward, result);
}

void CMenuArenaWheel::ClaimReward()
{
    if (isProcessing || !IsActive())
        return;
    isProcessing = true;
    const int multiplier = wheel != nullptr ? wheel->RequestReward() : 1;
    auto claim = [this, multiplier]
    {
        CPlayerDataAd* record = AdRecord();
        // Without a record the claim counts as free and is paid with no ad.
        if (record == nullptr || !record->IsFreeRewardTaken())
        {
            Pay(multiplier, false);
            // Marked after Pay, so ArenaWheelPaid is called while the free claim still counts as
            // open.
            if (record != nullptr)
                record->SetRewardIsTaken();
            return;
        }
        IRewardedAds* ads = Services() != nullptr ? Services()->Ads : nullptr;
        if (ads == nullptr)
        {
            // No ad can be shown: as a failed ad, nothing is paid and the wheel waits.
            isProcessing = false;
            return;
        }
        // A failed ad clears the flag and pays nothing, so the player can claim again or discard;
        // after a success it stays set.
        ads->TryPlayAd(
            [this, multiplier]
            {
                Pay(multiplier, true);
                // Only a claim paid through an ad counts for the challenge.
                if (CDailyChallengesManager* challenges = Services()->Challenges)
                    challenges->AddChallengeProgress(EDailyChallenge::LuckyWheelReward, 1);
            },
            [this] { isProcessing = false; }, EAdSourceRewarded::ArenaWheel);
    };
    // Without a wheel the multiplier is 1 and the claim runs at once.
    if (wheel != nullptr)
        wheel->PulseReward(std::move(claim));
    else
        claim();
}

void CMenuArenaWheel::DiscardReward()
{
    if (isProcessing || !IsActive())
        return;
    isProcessing = true;
    if (CPlayerDataManager* data = PlayerDataManager())
        data->Currency().AddCurrency(ECurrency::SoftCurrency, battleReward.Value, particleSource);
    // Here the follow-up callback runs before ArenaWheelPaid is told; in Pay it is the other way
    // round.
    CloseMenu();
    if (Services() != nullptr && Services()->ArenaWheelPaid)
        Services()->ArenaWheelPaid(1, false);
}

void CMenuArenaWheel::CloseMenu()
{
    // Closed first: the callback opens what follows (the next round's arena menu, the world map).
    QueuCloseThisMenu();
    // Taken out before it runs, so a later CloseMenu cannot run it again and a new callback set
    // from inside it is kept.
    if (const std::function<void()> then = std::exchange(onRewardClaim, nullptr))
        then();
}

bool CMenuArenaWheel::IsFreeClaimTaken() const
{
    const CPlayerDataAd* record = AdRecord();
    return record != nullptr && record->IsFreeRewardTaken();
}

Platform::CRectTransform* CMenuArenaWheel::GetButtonClaimTransform() const
{
    return buttonClaim != nullptr ? &Platform::CRectTransform::Of(buttonClaim->Object()) : nullptr;
}

CPlayerDataManager* CMenuArenaWheel::PlayerDataManager() const
{
    return Services() != nullptr ? Services()->PlayerData : nullptr;
}

const SMenuManagerContext* CMenuArenaWheel::Services() const
{
    const CMenuManager* menus = GameMenuManager();
    return menus != nullptr ? &menus->Context() : nullptr;
}

CPlayerDataAd* CMenuArenaWheel::AdRecord() const
{
    // Looked up each time: the record is made anew when the player data is read from a save again.
    CPlayerDataManager* data = PlayerDataManager();
    return data != nullptr ? &data->Ads()[EAdSourceRewarded::ArenaWheel] : nullptr;
}

void CMenuArenaWheel::Pay(int multiplier, bool ad)
{
    // A base reward of 50 with multiplier 3 adds 150.
    if (CPlayerDataManager* data = PlayerDataManager())
        data->Currency().AddCurrency(ECurrency::SoftCurrency, battleReward.Value * multiplier,
                                     particleSource);
    if (Services() != nullptr && Services()->ArenaWheelPaid)
        Services()->ArenaWheelPaid(multiplier, ad);
    StartRoutine(CloseAfterPayment());
}

Platform::CRoutine CMenuArenaWheel::CloseAfterPayment()
{
    co_await Platform::Wait(kCloseDelaySeconds);
    CloseMenu();
}

void CMenuArenaWheel::MenuCloseEnd()
{
    for (IMenuArenaWheelComponent* part : components)
        part->Release();
    CMenuPexora::MenuCloseEnd();
}

void CMenuArenaWheel::OnTeardown()
{
    CMenuPexora::OnTeardown();
    OnActiveItemChanged.RemoveAllListeners();
}
}  // namespace Pexora
