/*
 * Shows the reward for rating the game and pays it once. Opening the menu paints the reward from
 * the config and records that the player has seen the menu. The button gets a reference to this
 * menu in Init, and TryPayReward decides from the seconds spent away whether to pay, then lets the
 * menu close after a delay.
 */
#include "game/menus/rate_us/menu_rate_us.h"

#include "engine/foundation/time/timer_extensions.h"
#include "engine/presentation/widgets/multi_image_base.h"
#include "game/interface/menu_id.h"
#include "game/interface/menu_manager.h"
#include "game/interface/screen/game_screen.h"
#include "game/interface/ui_number.h"
#include "game/menus/rate_us/menu_rate_us_button.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
int CMenuRateUs::GetMenuId() const
{
    return ToInt(EMenuId::RateUs);
}

VelmoEngine::CMenuBase* CMenuRateUs::Init(VelmoEngine::CMenuManagerBase* manager)
{
    if (labelReward != nullptr)
    {
        labelReward->Init();
        labelReward->prefix.assign(1, '+');  // not SetPrefix("+"): GCC 12 misreads that copy (-Wrestrict)
    }
    if (rewardImage != nullptr)
        rewardImage->Init();
    if (rateUsButton != nullptr)
        rateUsButton->Init(*this);
    return CMenuPexora::Init(manager);
}

const SMenuManagerContext* CMenuRateUs::Context() const
{
    const CMenuManager* menus = GameMenuManager();
    return menus != nullptr ? &menus->Context() : nullptr;
}

void CMenuRateUs::MenuOpenStart()
{
    CMenuPexora::MenuOpenStart();
    SetReward();
    // Recorded on opening, whatever the player does next.
    if (const SMenuManagerContext* context = Context(); context != nullptr && context->PlayerData != nullptr)
        context->PlayerData->Other().SetRateUsSeen();
}

void CMenuRateUs::MenuOpenEnd()
{
    CMenuPexora::MenuOpenEnd();
    // Input is released only here, when the opening has ended, and not in MenuOpenStart.
    if (const SMenuManagerContext* context = Context(); context != nullptr && context->Screen != nullptr)
        context->Screen->BlockUiInput(false);
}

void CMenuRateUs::SetReward()
{
    const SMenuManagerContext* context = Context();
    if (context == nullptr || context->Resources == nullptr)
        return;
    const SCurrency reward = context->Resources->RateUsCfg().Reward();
    if (labelReward != nullptr)
        labelReward->Set(reward.Value);
    // Hard currency has its own picture; every other currency shares one.
    if (rewardImage != nullptr)
        rewardImage->SetImage(reward.Id == ECurrency::HardCurrency ? kCrystalsImage : kOtherCurrencyImage);
}

// Returns true only when this call has paid. With a wait time of 10, 9 seconds away pay nothing
// and 10 pay. A refusal changes nothing, so a later, longer absence can still earn the reward.
bool CMenuRateUs::TryPayReward(int64_t secondsAway)
{
    const SMenuManagerContext* context = Context();
    if (context == nullptr || context->PlayerData == nullptr || context->Resources == nullptr)
        return false;
    const CConfigRateUs& config = context->Resources->RateUsCfg();
    CPlayerDataOther& other = context->PlayerData->Other();
    // A player already paid is never paid again, however often the store page is visited.
    if (other.RateUsDone() || secondsAway < config.WaitTimeInSeconds())
        return false;
    context->PlayerData->Currency().AddCurrency(config.Reward(), particleSource);
    // Stored together with the payment, so the RateUsDone test turns the next call away.
    other.SetPlayerHasRated();
    SInterfaceAnalytics::Call(context->Analytics.RateUs);
    // The close comes later through a timer, so the caller gets its true while the menu is still
    // open.
    VelmoEngine::CTimerExtensionsForBehaviour::Timer(
        *this, [this] { QueuCloseThisMenu(); }, kCloseDelaySeconds, true);
    return true;
}
}  // namespace Pexora
