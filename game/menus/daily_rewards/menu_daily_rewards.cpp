/*
 * Runs the daily reward calendar: it finds the day to claim, paints the tiles and the highlight,
 * and pays a single reward or a doubled one after an ad. Opening the menu works out the active day
 * first and then shows either the claim buttons or the come-back text. Both claims go through
 * AddReward and then FinishClaim, which stores the claim, refreshes the view and starts a timer
 * that closes the menu. Tiles and configs are paired by position, so their order has to agree.
 */
#include "game/menus/daily_rewards/menu_daily_rewards.h"

#include <utility>

#include "engine/foundation/core/extension.h"
#include "engine/foundation/localisation/translation.h"
#include "engine/foundation/time/timer_extensions.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/menu_manager.h"
#include "game/interface/rewarded_ads.h"
#include "game/menus/daily_rewards/menu_daily_rewards_fades.h"
#include "game/menus/daily_rewards/menu_daily_rewards_highlight.h"
#include "game/menus/daily_rewards/menu_daily_rewards_template.h"
#include "game/model/config/config_reward.h"
#include "game/model/config/resources.h"
#include "game/model/economy/daily_reward_calendar.h"
#include "game/model/economy/economy_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/time.h"
#include "platform/object/object.h"

namespace Pexora
{
namespace
{
constexpr const char* kDayKey = "Menu.DailyRewards.Day";
}  // namespace

std::string CMenuDailyRewards::DayText(int day)
{
    // Falls back to the key itself if no translation is found.
    return VelmoEngine::CTranslation::Instance()->GetText(kDayKey, {std::to_string(day)}).value_or(kDayKey);
}

VelmoEngine::CMenuBase* CMenuDailyRewards::Init(VelmoEngine::CMenuManagerBase* manager)
{
    if (const auto* menus = dynamic_cast<CMenuManager*>(manager))
        context = &menus->Context();
    comeBackTomorrowText.Init();
    if (claimButton != nullptr)
        claimButton->AddAction([this] { OnClaim(); });
    if (doubleClaimButton != nullptr)
        doubleClaimButton->AddAction([this] { OnDoubleClaim(); });
    if (highlight != nullptr)
        highlight->Init(*this);
    // The order in which the tiles are found decides which day each one shows: the first tile gets
    // the first config.
    Object().GetComponentsInChildren(templates, true);
    for (CMenuDailyRewardsTemplate* tile : templates)
        tile->Init(*this);
    SetActiveReward(false, false);
    return CMenuPexora::Init(manager);
}

void CMenuDailyRewards::MenuOpenStart()
{
    CMenuPexora::MenuOpenStart();
    SetActiveReward(false, true);
    // A day already claimed (the calendar opened again the same day) shows the come-back text.
    ShowButtons(CanClaimToday());
    Repaint(false);
}

void CMenuDailyRewards::MenuCloseStart()
{
    CMenuPexora::MenuCloseStart();
    // Stops a close still pending from the last claim, which could otherwise shut the menu after
    // it has been opened again.
    if (closeTimer.Valid())
        VelmoEngine::CTimerExtensionsForBehaviour::StopTimer(*this, closeTimer);
    closeTimer = {};
    CompleteAnimations();
}

void CMenuDailyRewards::CompleteAnimations()
{
    // The member is emptied before the kill, because the fade's completion callback also assigns
    // textFade.
    std::exchange(textFade, {}).Kill(true);
    if (highlight != nullptr)
        highlight->CompleteAnimation();
    for (CMenuDailyRewardsTemplate* tile : templates)
        tile->CompleteAnimation();
}

bool CMenuDailyRewards::IsAnimating() const
{
    if (textFade.IsActive() || (highlight != nullptr && highlight->IsAnimating()))
        return true;
    for (const CMenuDailyRewardsTemplate* tile : templates)
        if (tile->IsAnimating())
            return true;
    return false;
}

int CMenuDailyRewards::LastClaimedDay() const
{
    return context != nullptr && context->PlayerData != nullptr
               ? context->PlayerData->Other().LastClaimedDailyReward()
               : 0;
}

bool CMenuDailyRewards::CanClaimToday() const
{
    return context != nullptr && context->PlayerData != nullptr &&
           CDailyRewardCalendar::CanClaimToday(context->PlayerData->Other());
}

void CMenuDailyRewards::SetActiveReward(bool animate, bool repaintHighlight)
{
    if (context == nullptr || context->PlayerData == nullptr)
        return;
    activeReward = CDailyRewardCalendar::DayToClaim(context->PlayerData->Other());
    // ActiveConfig looks up activeReward, so the day has to be assigned first.
    if (const CConfigDailyReward* config = ActiveConfig(); repaintHighlight && highlight != nullptr && config)
        highlight->Repaint(*config, animate);
}

const CConfigDailyReward* CMenuDailyRewards::ActiveConfig() const
{
    return context != nullptr && context->Resources != nullptr
               ? context->Resources->DailyRewards().GetConfig(activeReward, false)
               : nullptr;
}

void CMenuDailyRewards::Repaint(bool animate)
{
    if (context == nullptr || context->Resources == nullptr)
        return;
    const std::vector<const CConfigDailyReward*>& days = context->Resources->DailyRewards().GetAllConfigs();
    // Stops at the shorter list; with 7 tiles and 5 configs the last two tiles are left as they
    // are.
    for (size_t i = 0; i < templates.size() && i < days.size(); ++i)
        templates[i]->Repaint(*days[i], animate);
}

void CMenuDailyRewards::ShowButtons(bool state)
{
    // The claim handlers check this flag too, so a press after a claim is ignored whatever state
    // the canvas is in.
    buttonsShown = state;
    VelmoEngine::CExtension::SetEnableCanvas(buttonsCg, state);
    std::exchange(textFade, {}).Kill(true);
    comeBackTomorrowText.SetActive(!state);
    if (state)
        return;
    // Keeps the text's colour but sets its alpha to 0, so the fade to 1 starts from invisible.
    comeBackTomorrowText.SetColor(glm::vec4(glm::vec3(comeBackTomorrowText.Color()), 0.0f));
    textFade = DailyRewardsFades::Fade(comeBackTomorrowText, 1.0f, kFadeSeconds)
                   .OnComplete([this] { textFade = {}; })
                   .SetLink(LifeToken());
}

SCurrency CMenuDailyRewards::RewardValue(const CConfigDailyReward& config) const
{
    const SVariableReward& reward = config.reward;
    if (reward.UseCoins)
    {
        // Coins scale with the level reward: a level reward of 200 and a multiplier of 3 give 600
        // soft currency, and without an economy the amount is 0. Crystals are a plain value from
        // the config.
        const int levelReward = context != nullptr && context->Economy != nullptr
                                    ? context->Economy->ComputeLevelReward(1.0f).Value
                                    : 0;
        return {ECurrency::SoftCurrency, levelReward * reward.CoinsMultiplier};
    }
    return {ECurrency::HardCurrency, reward.CrystalsValue};
}

EUnit CMenuDailyRewards::GetConfigUnit(const CConfigDailyReward& config) const
{
    return context != nullptr && context->PlayerData != nullptr
               ? context->PlayerData->Units().AdjustUnit(config.reward.Unit)
               : config.reward.Unit;
}

bool CMenuDailyRewards::CanAddUnit(int units) const
{
    const CConfigDailyReward* config = ActiveConfig();
    // Only unit rewards need room, so other days are not held back here.
    if (config == nullptr || !config->reward.UseUnit)
        return true;
    // PlayerData is used without a check; the callers test CanClaimToday first, which is false
    // without it.
    return context->PlayerData->Units().CanAddUnit(units, true);
}

void CMenuDailyRewards::OnClaim()
{
    PlaySound(EAudio::Click);
    if (!buttonsShown || adRequest.IsProcessing() || !CanClaimToday() || !CanAddUnit(1))
        return;
    AddReward(false);
    FinishClaim();
}

void CMenuDailyRewards::OnDoubleClaim()
{
    PlaySound(EAudio::Click);
    // Asks about two units where OnClaim asks about one, and does so before the ad starts.
    if (!buttonsShown || adRequest.IsProcessing() || !CanClaimToday() || !CanAddUnit(2))
        return;
    adRequest.TryPlay(context->Ads, EAdSourceRewarded::DailyRewards,
                      [this]
                      {
                          // The day may have been claimed meanwhile (the calendar shut and opened again).
                          if (!CanClaimToday())
                              return;
                          AddReward(true);
                          FinishClaim();
                      });
}

void CMenuDailyRewards::AddReward(bool isDoubleReward)
{
    const CConfigDailyReward* config = ActiveConfig();
    if (config == nullptr)
        return;
    // Days count from 1 and tiles from 0, so day 3 uses tile 2. A day of 0 would wrap to a huge
    // index and, like a day beyond the last tile, pay without a particle source.
    const size_t tile = static_cast<size_t>(ToInt(activeReward)) - 1;
    context->PlayerData->AddReward(config->reward,
                                   tile < templates.size() ? templates[tile]->ParticleSource() : nullptr,
                                   isDoubleReward);
    SInterfaceAnalytics::Call(context->Analytics.DailyRewardClaim, isDoubleReward, activeReward);
}

void CMenuDailyRewards::FinishClaim()
{
    // The order matters: SetActiveReward works out the day from this record, so it is written
    // first, while activeReward still names the day just paid.
    context->PlayerData->Other().SetLastClaimedDailyReward(ToInt(activeReward), CTime::GetDay());
    SetActiveReward(true, true);
    Repaint(true);
    ShowButtons(false);
    closeTimer = VelmoEngine::CTimerExtensionsForBehaviour::Timer(
        *this,
        [this]
        {
            // Cleared before the close is queued, so MenuCloseStart doesn't try to stop a timer
            // that has already fired.
            closeTimer = {};
            QueuCloseThisMenu();
        },
        kCloseDelaySeconds, true);
}
}  // namespace Pexora
