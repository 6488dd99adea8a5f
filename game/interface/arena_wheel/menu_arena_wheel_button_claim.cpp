/*
 * Keeps the claim button's payout in step with the segment under the arrow. Init subscribes to the
 * menu's segment event, InitData stores the base reward and shows the starting segment, and each
 * later event redraws both labels through ShowItem. A press ends the attention animation and hands
 * over to the menu, which does the claiming.
 */
#include "game/interface/arena_wheel/menu_arena_wheel_button_claim.h"

#include "engine/presentation/tweens/tweener.h"
#include "game/interface/arena_wheel/menu_arena_wheel.h"
#include "game/interface/arena_wheel/menu_arena_wheel_core.h"
#include "game/interface/arena_wheel/menu_arena_wheel_item.h"
#include "game/interface/menu_manager.h"
#include "game/interface/translated_text.h"
#include "game/interface/ui_number.h"
#include "game/model/audio/audio_controller.h"
#include "platform/object/object.h"

namespace Pexora
{
void CMenuArenaWheelButtonClaim::Init(CMenuArenaWheel& owner)
{
    CMenuArenaWheelButton::Init(owner);
    labelClaim.Init();
    labelMultiplier.Init();
    if (labelReward != nullptr)
        labelReward->Init();
    owner.OnActiveItemChanged.AddListener({this, &CMenuArenaWheelButtonClaim::OnActiveItemChanged});
}

void CMenuArenaWheelButtonClaim::InitData(const SCurrency& reward, EBattleResult)
{
    // Stored before ShowItem runs below, because the payout is computed from this value.
    rewardValue = reward.Value;
    if (attentionTween != nullptr)
        attentionTween->Tween();
    const bool freeClaimTaken = menu->IsFreeClaimTaken();
    if (icon != nullptr)
        icon->SetActive(freeClaimTaken);
    labelClaim.SetText(TranslatedText(freeClaimTaken ? kClaimKey : kFreeKey));
    // The opening highlights the first segment without an event: its payout is shown from the start.
    if (const CMenuArenaWheelCore* wheel = menu->Wheel())
        ShowItem(wheel->ActiveItem());
}

void CMenuArenaWheelButtonClaim::Release()
{
    if (attentionTween != nullptr)
        attentionTween->Stop();
}

void CMenuArenaWheelButtonClaim::OnClick()
{
    PlayClick();
    // Only the attention tween stops here; the labels keep the payout that was showing when the
    // player pressed.
    Release();
    menu->ClaimReward();
}

void CMenuArenaWheelButtonClaim::OnActiveItemChanged(CMenuArenaWheelItem& item)
{
    ShowItem(item);
    if (const SMenuManagerContext* services = menu->Services();
        services != nullptr && services->Audio != nullptr)
        services->Audio->PlayClip(EAudio::LuckyWheelClick);
}

void CMenuArenaWheelButtonClaim::ShowItem(const CMenuArenaWheelItem& item)
{
    // With a base reward of 50 and a 3x segment the reward label gets 150 and the multiplier label
    // "3x".
    if (labelReward != nullptr)
        labelReward->Set(item.Multiplier() * rewardValue);
    multiplierText = std::to_string(item.Multiplier());
    multiplierText += 'x';
    labelMultiplier.SetText(multiplierText);
}

void CMenuArenaWheelButtonClaim::OnTeardown()
{
    CMenuArenaWheelButton::OnTeardown();
    // The menu may already be gone at teardown, so the handle is checked first. While it lives,
    // the listener has to go, or the event would call into a destroyed button.
    if (CMenuArenaWheel* owner = menu.Get())
        owner->OnActiveItemChanged.RemoveListener({this, &CMenuArenaWheelButtonClaim::OnActiveItemChanged});
}
}  // namespace Pexora
