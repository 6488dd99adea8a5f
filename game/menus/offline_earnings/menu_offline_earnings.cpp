/*
 * Shows the reward growing with the time away and pays it out. While the menu is open, Tick calls
 * UpdateReward, which recomputes reward and progress when the clock's second changes and repaints.
 * ClaimReward pays the last computed reward, at once or through ProcessAd, and both ways end in
 * AddReward, which restarts the offline clock and queues the close. The isProcessing flag, reset
 * by InitData, admits one claim at a time.
 */
#include "game/menus/offline_earnings/menu_offline_earnings.h"

#include <algorithm>
#include <string>

#include "engine/foundation/core/extension.h"
#include "engine/foundation/time/velmo_time_span.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/menu_manager.h"
#include "game/interface/rewarded_ads.h"
#include "game/interface/ui_number.h"
#include "game/model/economy/economy_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/time.h"
#include "platform/core/format.h"
#include "platform/ui/slider.h"

namespace Pexora
{
namespace
{
constexpr const char* kAdLabel = "5x";
constexpr int64_t kSecondsPerHour = 3600;

const std::string& TwoPartDuration(int64_t seconds)
{
    return VelmoEngine::SVelmoTimeSpan(seconds, &VelmoEngine::SVelmoTimeSpan::DefaultFormatTwoParts())
        .GetTime();
}
}  // namespace

VelmoEngine::CMenuBase* CMenuOfflineEarnings::Init(VelmoEngine::CMenuManagerBase* manager)
{
    if (const auto* menus = dynamic_cast<CMenuManager*>(manager))
        context = &menus->Context();
    blockLabel.Init();
    labelTime.Init();
    labelMaxTime.Init();
    adLabel.Init();
    // Whole hours only, as the division drops the rest: four hours are 14400 s, and 14400 / 3600
    // gives "4h".
    labelMaxTime.SetText(Platform::Format("{0}h", COfflineEarnings::MaxOfflineDuration / kSecondsPerHour));
    if (labelReward != nullptr)
    {
        labelReward->Init();
        labelReward->prefix.assign(1, '+');  // not SetPrefix("+"): GCC 12 misreads that copy (-Wrestrict)
    }
    if (claimButton != nullptr)
        claimButton->AddAction([this] { ClaimReward(false); });
    if (adButton != nullptr)
        adButton->AddAction([this] { ClaimReward(true); });
    return CMenuPexora::Init(manager);
}

EOfflineEarningsState CMenuOfflineEarnings::GetOfflineEarningsState() const
{
    if (context == nullptr || context->PlayerData == nullptr)
        return EOfflineEarningsState::NotAvailable;
    // A missing ads service counts as an ad that is not ready.
    return COfflineEarnings::GetState(context->PlayerData->Progress().Level(),
                                      context->Ads != nullptr && context->Ads->IsAdReady(), Elapsed());
}

// Seconds since the stored offline time, or 0 when there is no player data.
int64_t CMenuOfflineEarnings::Elapsed() const
{
    return context != nullptr && context->PlayerData != nullptr
               ? CTime::GetTime() - context->PlayerData->Other().OfflineEarningsTime()
               : 0;
}

void CMenuOfflineEarnings::InitData()
{
    isProcessing = false;
    // Zero differs from the current time, so UpdateReward gets past its same-second check and
    // fills the reward at once.
    refreshTime = 0;
    UpdateReward();
}

void CMenuOfflineEarnings::MenuOpenStart()
{
    CMenuPexora::MenuOpenStart();
    isOpen = true;
    openTime = CTime::GetTime();
    // The close-on-tap part waits while this holds: the first taps after the opening count for nothing.
    SetWaitingForAnimation(true);
}

void CMenuOfflineEarnings::MenuCloseStart()
{
    CMenuPexora::MenuCloseStart();
    isOpen = false;
}

void CMenuOfflineEarnings::Tick()
{
    if (!isOpen)
        return;
    UpdateReward();
    // Recomputed on each tick. For a menu opened at second 100 the guard holds through 103 and
    // lifts at 104; a claim in progress holds it longer, so a tap can't close the menu under a
    // running ad.
    SetWaitingForAnimation(isProcessing || CTime::GetTime() - openTime <= kTapGuardSeconds);
}

void CMenuOfflineEarnings::UpdateReward()
{
    const int64_t now = CTime::GetTime();
    // The clock counts whole seconds, so further ticks within the same second have nothing new to
    // show.
    if (context == nullptr || context->PlayerData == nullptr || now == refreshTime)
        return;
    refreshTime = now;
    const int64_t elapsed = Elapsed();
    progress = COfflineEarnings::Progress(elapsed);
    // Without an economy the level reward is 0.
    const int levelReward =
        context->Economy != nullptr ? context->Economy->ComputeLevelReward(1.0f).Value : 0;
    offlineReward = COfflineEarnings::ComputeReward(
        levelReward, context->PlayerData->Upgrades().GetUpgrade(EUpgrade::OfflineEarnings).Value(), progress);
    Repaint(elapsed);
}

void CMenuOfflineEarnings::Repaint(int64_t elapsed)
{
    const bool blocked = elapsed < COfflineEarnings::WaitingDuration;
    VelmoEngine::CExtension::SetEnableCanvas(blockCg, blocked);
    if (blocked)
        blockLabel.SetText(TwoPartDuration(COfflineEarnings::WaitingDuration - elapsed));
    // The cap keeps the remainder from going below zero. With a limit of 14400 s, one hour away
    // leaves 10800; five hours are cut to 14400 and leave 0, which swaps the running view for the
    // full one.
    const int64_t remaining =
        COfflineEarnings::MaxOfflineDuration - std::min(elapsed, COfflineEarnings::MaxOfflineDuration);
    VelmoEngine::CExtension::SetEnableCanvas(processingCg, remaining > 0);
    VelmoEngine::CExtension::SetEnableCanvas(maxCg, remaining <= 0);
    if (remaining > 0)
        labelTime.SetText(TwoPartDuration(remaining));
    // Moves the slider without raising its change event, since no player moved it.
    if (slider != nullptr)
        slider->SetValueWithoutNotify(progress);
    if (labelReward != nullptr)
        labelReward->Set(offlineReward.Value);
    adLabel.SetText(kAdLabel);
}

void CMenuOfflineEarnings::ClaimReward(bool ad)
{
    if (isProcessing || IsBlocked())
        return;
    // Set before the ad starts, so a second tap meanwhile is ignored. After a payment it stays set
    // until InitData, which keeps the closing menu from paying again.
    isProcessing = true;
    if (ad)
        ProcessAd();
    else
        AddReward(false);
}

void CMenuOfflineEarnings::ProcessAd()
{
    if (context == nullptr || context->Ads == nullptr)
    {
        isProcessing = false;
        return;
    }
    // The first callback pays; the second only frees the claim, so the player can try again or
    // take the plain reward.
    context->Ads->TryPlayAd([this] { AddReward(true); }, [this] { isProcessing = false; },
                            EAdSourceRewarded::OfflineEarnings);
}

void CMenuOfflineEarnings::AddReward(bool ad)
{
    if (context == nullptr || context->PlayerData == nullptr)
        return;
    // Multiplied on a copy, so offlineReward keeps the plain amount: at five times, 200 becomes
    // 1000 in the payment only.
    SCurrency reward = offlineReward;
    if (ad)
        reward.Value *= COfflineEarnings::AdMultiplier;
    context->PlayerData->Currency().AddCurrency(reward, particleSource);
    // From here Elapsed counts from now, so the time just paid for isn't counted again.
    context->PlayerData->Other().RefreshOfflineEarnings(CTime::GetTime());
    SInterfaceAnalytics::Call(context->Analytics.OfflineEarnings, ad);
    QueuCloseThisMenu();
}
}  // namespace Pexora
