#pragma once

#include <string>
#include <vector>

#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/menu_id.h"
#include "game/interface/menu_pexora.h"
#include "game/interface/rewarded_ad_request.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/currency.h"
#include "game/model/economy/daily_reward_calendar.h"
#include "platform/routines/routine.h"
#include "platform/tween/tween_handle.h"

namespace Platform
{
class CCanvasGroup;
}

namespace Pexora
{
class CConfigDailyReward;
class CMenuDailyRewardsHighlight;
class CMenuDailyRewardsTemplate;
class COnClickActionButton;
struct SMenuManagerContext;

// The seven-day calendar (CDailyRewardCalendar's rules): the day to claim in a highlight, the seven days
// as tiles, and a claim, or a doubled claim after a rewarded ad, once a calendar day.
class CMenuDailyRewards final : public CMenuPexora
{
public:
    static constexpr int UnlockLevel = CDailyRewardCalendar::UnlockLevel;
    static constexpr double kCloseDelaySeconds = 2.0;
    // The claim's animations, on the scaled clock. [Units: s]
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kGlowDelaySeconds = 1.0f;

    // Designer data.
    CMenuDailyRewardsHighlight* highlight = nullptr;
    Platform::CCanvasGroup* buttonsCg = nullptr;
    VelmoEngine::CUiText comeBackTomorrowText;
    COnClickActionButton* claimButton = nullptr;
    COnClickActionButton* doubleClaimButton = nullptr;

    static std::string DayText(int day);

    int GetMenuId() const override { return ToInt(EMenuId::DailyRewards); }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;

    void OnClaim();
    void OnDoubleClaim();

    const SMenuManagerContext* Context() const { return context; }
    EDailyReward ActiveReward() const { return activeReward; }
    int LastClaimedDay() const;
    // Today has no claim yet and a day is left.
    bool CanClaimToday() const;
    bool AreButtonsShown() const { return buttonsShown; }
    // A claim's stamps, glows, slide or text fade still running.
    bool IsAnimating() const;
    const std::vector<CMenuDailyRewardsTemplate*>& Templates() const { return templates; }
    // The amount a coin or crystal day pays at the current level (without doubling).
    SCurrency RewardValue(const CConfigDailyReward& config) const;
    EUnit GetConfigUnit(const CConfigDailyReward& config) const;

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;

private:
    void SetActiveReward(bool animate, bool repaintHighlight);
    void Repaint(bool animate);
    void ShowButtons(bool state);
    // Every running animation jumps to its end, so a closed calendar shows the claim done.
    void CompleteAnimations();
    const CConfigDailyReward* ActiveConfig() const;
    bool CanAddUnit(int units) const;
    void AddReward(bool isDoubleReward);
    void FinishClaim();

    const SMenuManagerContext* context = nullptr;
    std::vector<CMenuDailyRewardsTemplate*> templates;
    EDailyReward activeReward = EDailyReward::None;
    bool buttonsShown = false;
    CRewardedAdRequest adRequest;
    Platform::CRoutineHandle closeTimer;
    Platform::CTweenHandle textFade;
};
}  // namespace Pexora
