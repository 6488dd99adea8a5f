/*
 * Takes a shop pack's button through its states: a free claim, rewarded ads with a count, and sold
 * out for the day. Init has to run first, since it finds the ad record without which repainting
 * and clicks do nothing. A click either grants at once or starts an ad whose callback grants, and
 * both ways end in Grant, which pays the pack's value and repaints. The free claim and the watched
 * count live in the player data, so each repaint derives the look from there.
 */
#include "game/menus/shop/menu_shop_currency_pack_for_ad.h"

#include "engine/foundation/core/extension.h"
#include "engine/foundation/localisation/translation.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/menu_manager.h"
#include "game/interface/rewarded_ads.h"
#include "game/interface/ui_marker_manager.h"
#include "game/interface/widgets/ui_coins.h"
#include "game/menus/shop/menu_shop.h"
#include "game/menus/shop/menu_shop_lock_graphic.h"
#include "game/model/audio/audio_controller.h"
#include "game/model/config/resources.h"
#include "game/model/economy/daily_challenges_manager.h"
#include "game/model/economy/economy_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/time.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/ui/clickable.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
namespace
{
constexpr glm::vec4 kWhite{1.0f};
constexpr const char* kFreeKey = "Generic.Free";
}  // namespace

void CMenuShopCurrencyPackForAd::Init(CMenuShop& owner)
{
    menu = &owner;
    const SMenuManagerContext* context = menu->Context();
    if (currencyGraphics != nullptr)
        currencyGraphics->Init(context != nullptr ? context->Resources : nullptr);
    buttonText.Init();
    if (button != nullptr)
        button->AddAction([this] { OnButtonClick(); });
    if (lockGraphic != nullptr)
    {
        // The lock graphic reads this key whenever it is shown, so the key has to be in place
        // before the first Repaint.
        lockGraphic->defaultLocalizationTextKey = kComeBackTomorrowKey;
        lockGraphic->Init();
    }
    // Worked out once here, so the value that Repaint shows is the value that Grant pays.
    packValue = GetPackValue();
    // Points at the record kept in the player data for this ad type. It stays null without player
    // data, and the pack then neither repaints nor reacts to clicks.
    if (context != nullptr && context->PlayerData != nullptr)
        adData = &context->PlayerData->Ads()[adType];
    ResetCountOnNewDay();
    if (buttonTextRect != nullptr)
    {
        // The layout's own placement is kept because RepaintLabel overwrites it while the pack is
        // free.
        defaultTextAnchoredPosition = buttonTextRect->AnchoredPosition();
        defaultTextSizeDelta = buttonTextRect->SizeDelta();
    }
}

SCurrency CMenuShopCurrencyPackForAd::GetPackValue() const
{
    const SMenuManagerContext* context = menu->Context();
    if (context == nullptr || context->Resources == nullptr || context->Economy == nullptr)
        return {};
    switch (Id)
    {
        case EShopItem::SmallCrystalPack:
            return {ECurrency::HardCurrency, context->Resources->Shop().GetCurrencyPack(Id).CurrencyReward};
        // The coin pack scales with the level reward, unlike the crystal pack's fixed amount: a
        // level reward of 200 and a multiplier of 3 give 600.
        case EShopItem::SmallCoinsPack:
            return {ECurrency::SoftCurrency, context->Economy->ComputeLevelReward(1.0f).Value *
                                                 context->Resources->Shop().SmallCoinsPackMultiplier()};
        default:
            Platform::CLog::Error(std::string("Unknown shop item id: ") + std::string(EnumName(Id)),
                                  &Object());
            return {};
    }
}

void CMenuShopCurrencyPackForAd::ResetCountOnNewDay()
{
    if (adData != nullptr)
        adData->TryResetWatchedCount(CTime::GetDay());
}

bool CMenuShopCurrencyPackForAd::IsSoldOutToday()
{
    ResetCountOnNewDay();
    // Both conditions are needed: a count of 2 with the free claim still open is not sold out, so
    // the claim can still be pressed.
    return adData != nullptr && adData->IsFreeRewardTaken() && adData->AdsWatchedCount() >= MaxAdsToWatch;
}

void CMenuShopCurrencyPackForAd::Repaint()
{
    if (adData == nullptr)
        return;
    if (currencyGraphics != nullptr)
        currencyGraphics->Repaint(packValue.Value, packValue.Id);
    // Asked before anything below reads the count, because the call first drops a count left from
    // an earlier day.
    const bool soldOut = IsSoldOutToday();
    const bool freeTaken = adData->IsFreeRewardTaken();
    RepaintButton(soldOut);
    adIcon.SetActive(freeTaken);
    RepaintLabel(freeTaken);
    // The lock goes by the count alone: 0 or 1 watched ads leave it hidden, 2 show it.
    if (lockGraphic != nullptr)
        lockGraphic->SetActive(adData->AdsWatchedCount() >= MaxAdsToWatch);
    RepaintMarker(freeTaken);
}

void CMenuShopCurrencyPackForAd::RepaintButton(bool soldOut)
{
    const glm::vec4& tint = soldOut ? kGreyedOutColor : kWhite;
    adIcon.SetColor(tint);
    buttonText.SetColor(tint);
    buttonImage.SetColor(tint);
    buttonImage.SetMaterial(soldOut ? nullptr : waveMaterial);
    // Sold out also blocks the press, so the grey tint and the button's behaviour change together.
    if (button != nullptr && button->Button() != nullptr)
        button->Button()->SetInteractable(!soldOut);
}

void CMenuShopCurrencyPackForAd::RepaintLabel(bool freeTaken)
{
    if (buttonTextRect != nullptr)
    {
        // While the pack is free the ad icon is hidden, so the text drops its offset and size
        // delta; both return with the icon once the label shows the count.
        buttonTextRect->SetAnchoredPosition(freeTaken ? defaultTextAnchoredPosition : glm::vec2(0.0f));
        buttonTextRect->SetSizeDelta(freeTaken ? defaultTextSizeDelta : glm::vec2(0.0f));
    }
    if (!freeTaken)
    {
        // The key itself is shown when there is no translation for it.
        buttonText.SetText(VelmoEngine::CTranslation::Instance()->GetText(kFreeKey).value_or(kFreeKey));
        return;
    }
    // After one of the two ads the label reads "1/2".
    buttonText.SetText(Platform::Format("{0}/{1}", adData->AdsWatchedCount(), MaxAdsToWatch));
}

void CMenuShopCurrencyPackForAd::RepaintMarker(bool freeTaken)
{
    const SMenuManagerContext* context = menu->Context();
    // The marker only advertises the free claim, so it goes back to its manager as soon as the
    // claim is taken.
    if (freeTaken || context->Markers == nullptr || markerHolder == nullptr)
    {
        ReturnMarker();
        return;
    }
    // A marker that is already held is used again, so repeated repaints borrow no more than one.
    if (marker == nullptr)
        marker = context->Markers->GetMarker();
    // The callback captures the ad record and not this pack; its value falls from 1 to 0 once the
    // claim is taken.
    if (marker != nullptr)
        marker->Set(
            *markerHolder, [data = adData] { return data->IsFreeRewardTaken() ? 0 : 1; },
            EMarkerType::ExclamationMark, EMarkerColor::Red, false);
}

void CMenuShopCurrencyPackForAd::ReturnMarker()
{
    // The menu is null until Init has run, and a closing menu can reach this method through
    // OnMenuCloseStart.
    const SMenuManagerContext* context = menu != nullptr ? menu->Context() : nullptr;
    if (marker != nullptr && context != nullptr && context->Markers != nullptr)
        context->Markers->ReturnMarker(marker);
    marker = nullptr;
}

void CMenuShopCurrencyPackForAd::OnButtonClick()
{
    const SMenuManagerContext* context = menu != nullptr ? menu->Context() : nullptr;
    if (context == nullptr || adData == nullptr)
        return;
    if (context->Audio != nullptr)
        context->Audio->Play(EAudio::Click);
    if (!adData->IsFreeRewardTaken())
    {
        // The claim is marked before Grant, whose repaint then already shows the ad icon and the
        // count.
        adData->SetRewardIsTaken();
        Grant();
        return;
    }
    // Whatever made the button pressable again (the menu's opening, a new day's repaint), the day's
    // count is the last word.
    if (adRequest.IsProcessing() || IsSoldOutToday() || context->Ads == nullptr)
    {
        // A press that is turned down still repaints, which brings an outdated button back in line
        // with the record.
        Repaint();
        return;
    }
    adRequest.TryPlay(context->Ads, adType,
                      [this, context]
                      {
                          // Counted before Grant for the sake of its repaint: when the count goes
                          // from 1 to 2, that repaint already greys the button and shows the lock.
                          adData->SetAdWatched(CTime::GetDay());
                          Grant();
                          SInterfaceAnalytics::Call(context->Analytics.BuyShopItem, Id);
                      });
}

void CMenuShopCurrencyPackForAd::Grant()
{
    const SMenuManagerContext* context = menu->Context();
    if (context->PlayerData != nullptr)
        context->PlayerData->Currency().AddCurrency(
            packValue, currencyGraphics != nullptr ? currencyGraphics->ParticleSource() : nullptr);
    Repaint();
    // Free claims and watched ads both pass through here, so each of them counts as one step of
    // the daily challenge.
    if (context->Challenges != nullptr)
        context->Challenges->AddChallengeProgress(EDailyChallenge::ClaimRewardInShop, 1);
}
}  // namespace Pexora
