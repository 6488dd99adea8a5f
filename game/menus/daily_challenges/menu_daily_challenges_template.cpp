/*
 * Paints one challenge row and carries out its two claims, first free and then for a rewarded ad.
 * Repaint binds the row to a challenge and its config, and the other repaint steps rely on both
 * being set. The claim flags live in the challenge itself, so each claim sets a flag, pays the
 * reward and repaints from the changed data. The marker is borrowed on painting and given back
 * when the menu closes.
 */
#include "game/menus/daily_challenges/menu_daily_challenges_template.h"

#include <string>

#include "engine/foundation/core/extension.h"
#include "engine/foundation/localisation/translation.h"
#include "engine/presentation/tweens/tweener.h"
#include "engine/presentation/widgets/multi_image_base.h"
#include "game/interface/menu_manager.h"
#include "game/interface/rewarded_ads.h"
#include "game/interface/ui_marker_manager.h"
#include "game/menus/daily_challenges/menu_daily_challenges.h"
#include "game/model/audio/audio_controller.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"
#include "platform/ui/clickable.h"

namespace Pexora
{
namespace
{
void SetActive(Platform::CObject* object, bool state)
{
    VelmoEngine::CExtension::SetActiveObject(object, state);
}
}  // namespace

void CMenuDailyChallengesTemplate::PoolInit()
{
    progressDescription.Init();
    progressBarValue.Init();
    rewardAmount.Init();
    if (bgImage != nullptr)
        bgImage->Init();
    // The guard relies on listener ids being 0 or above; a repeated PoolInit then adds no second
    // listener, and one press runs OnClaim once.
    if (claimButton != nullptr && clickListener < 0)
        clickListener = claimButton->OnClick().AddListener([this] { OnClaim(); });
}

void CMenuDailyChallengesTemplate::Enable()
{
    Object().SetActive(true);
}

void CMenuDailyChallengesTemplate::Disable(std::function<void()> onComplete)
{
    Object().SetActive(false);
    // Nothing is animated here, so the callback runs at once; it may be empty.
    if (onComplete)
        onComplete();
}

void CMenuDailyChallengesTemplate::OnMenuCloseStart()
{
    if (raysTweener != nullptr)
        raysTweener->Stop();
    // The marker belongs to the marker manager, so it goes back on each close and is fetched again
    // by the next Repaint of an unclaimed challenge.
    ReturnMarker();
}

void CMenuDailyChallengesTemplate::Repaint(CDailyChallenge& challenge)
{
    data = &challenge;
    const SMenuManagerContext* context = menu != nullptr ? menu->Context() : nullptr;
    config = context != nullptr && context->Resources != nullptr
                 ? context->Resources->DailyChallenges().GetConfig(challenge.Id())
                 : nullptr;
    // The steps below use data and config without checks, and a config found here also proves that
    // the menu and its context exist.
    if (config == nullptr)
        return;
    RepaintDescription();
    RepaintReward();
    SetActive(finishedRewardGraphics, data->DoubleRewardTaken());
    RepaintMarker();
}

void CMenuDailyChallengesTemplate::RepaintDescription()
{
    // Between the free claim and the one for an ad the row shows the double offer instead.
    const bool open = !data->RewardTaken() || data->DoubleRewardTaken();
    SetActive(progressWrapper, open);
    SetActive(doubleRewardWrapper, !open);
    if (bgImage != nullptr)
        bgImage->SetImage(open ? kNormalImage : kDoubleRewardImage);
    if (!open)
    {
        // Repaint can run again while the offer is shown; the check keeps the rays from starting
        // over.
        if (raysTweener != nullptr && !raysTweener->IsTweening())
            raysTweener->Tween();
        return;
    }
    const int required = config->RequiredAmount();
    // Progress of 3 out of 4 fills 0.75 of the bar; a required amount of 0 or less shows it full
    // and avoids a division by zero.
    progressImage.SetFill(
        required > 0 ? static_cast<float>(data->CurrentProgress()) / static_cast<float>(required) : 1.0f);
    progressBarValue.SetText(std::to_string(data->CurrentProgress()) + "/" + std::to_string(required));
    const std::string key = "DailyChallenges." + std::to_string(data->Challenge()) + ".Description";
    progressDescription.SetText(VelmoEngine::CTranslation::Instance()->GetText(key).value_or(key));
}

void CMenuDailyChallengesTemplate::RepaintReward()
{
    // The same state in which RepaintDescription shows the double offer; this condition has to
    // stay the opposite of its open flag.
    const bool adOffer = data->RewardTaken() && !data->DoubleRewardTaken();
    SetActive(rewardWrapper, !adOffer);
    SetActive(adIconWrapper, adOffer);
    if (!adOffer)
        rewardAmount.SetValue(config->Reward().Value);
    if (claimButton != nullptr)
        SetActive(&claimButton->Object(), CanBeClaimed());
}

void CMenuDailyChallengesTemplate::RepaintMarker()
{
    if (data->RewardTaken())
        return;
    const SMenuManagerContext* context = menu->Context();
    // Reuses a marker the row already holds, so repeated repaints don't take more of them from the
    // manager.
    if (marker == nullptr && context->Markers != nullptr)
        marker = context->Markers->GetMarker();
    // The callback reads data and config when it is called, not now, so it gives 1 for a finished
    // unclaimed challenge and 0 after the free claim.
    if (marker != nullptr && markerHolder != nullptr)
        marker->Set(
            *markerHolder, [this] { return IsFinished() && !data->RewardTaken() ? 1 : 0; },
            EMarkerType::ExclamationMark, EMarkerColor::Red, false);
}

bool CMenuDailyChallengesTemplate::IsFinished() const
{
    return data != nullptr && config != nullptr && data->CurrentProgress() == config->RequiredAmount();
}

bool CMenuDailyChallengesTemplate::CanBeClaimed() const
{
    if (data == nullptr || (data->RewardTaken() && data->DoubleRewardTaken()))
        return false;
    // A challenge at 3 of 3 is claimable with no flag set, and again with only the first one set;
    // once both are set the check above refuses it.
    return IsFinished();
}

void CMenuDailyChallengesTemplate::OnClaim()
{
    const SMenuManagerContext* context = menu != nullptr ? menu->Context() : nullptr;
    if (context == nullptr)
        return;
    if (context->Audio != nullptr)
        context->Audio->Play(EAudio::Click);
    // A second press while the ad runs must not ask for another.
    if (!IsFinished() || adRequest.IsProcessing())
        return;
    const EDailyChallenge id = data->Id();
    if (!data->RewardTaken())
    {
        // The flag is set before Repaint, which reads it to turn the row straight to the double
        // offer.
        data->SetRewardTaken();
        AddDailyReward();
        Repaint(*data);
        if (context->ReportChallengeClaim)
            context->ReportChallengeClaim(id, false);
        return;
    }
    if (data->DoubleRewardTaken())
        return;
    // The row may be repainted with another day's challenge while the ad runs; the claim is for this one.
    CDailyChallenge* claimed = data;
    adRequest.TryPlay(context->Ads, EAdSourceRewarded::DailyChallenges,
                      [this, claimed, id]
                      {
                          if (data != claimed || claimed->DoubleRewardTaken())
                              return;
                          claimed->SetDoubleRewardTaken();
                          AddDailyReward();
                          Repaint(*claimed);
                          if (const SMenuManagerContext* c = menu->Context(); c->ReportChallengeClaim)
                              c->ReportChallengeClaim(id, true);
                      });
}

void CMenuDailyChallengesTemplate::AddDailyReward()
{
    const SMenuManagerContext* context = menu->Context();
    if (context->PlayerData == nullptr || config == nullptr)
        return;
    const Platform::CRectTransform* icon = rewardIcon.RectTransform();
    // The icon's transform is passed along when there is one; the currency is added either way.
    context->PlayerData->Currency().AddCurrency(config->Reward(),
                                                icon != nullptr ? &icon->Object().Transform() : nullptr);
}

void CMenuDailyChallengesTemplate::ReturnMarker()
{
    const SMenuManagerContext* context = menu != nullptr ? menu->Context() : nullptr;
    if (marker != nullptr && context != nullptr && context->Markers != nullptr)
        context->Markers->ReturnMarker(marker);
    marker = nullptr;
}

void CMenuDailyChallengesTemplate::OnTeardown()
{
    // Undoes PoolInit; the reset id prevents a second removal and lets a later PoolInit add the
    // listener again.
    if (claimButton != nullptr && clickListener >= 0)
        claimButton->OnClick().RemoveListener(clickListener);
    clickListener = -1;
}
}  // namespace Pexora
