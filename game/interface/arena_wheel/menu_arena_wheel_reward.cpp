/*
 * Shows the payout of the current segment as a full number and plays the wheel's click at each
 * change. Init remembers the label's designed width, InitData sizes the label for the base reward,
 * and the menu's segment event then multiplies that reward.
 */
#include "game/interface/arena_wheel/menu_arena_wheel_reward.h"

#include <algorithm>
#include <cmath>

#include "game/interface/arena_wheel/menu_arena_wheel.h"
#include "game/interface/arena_wheel/menu_arena_wheel_item.h"
#include "game/interface/menu_manager.h"
#include "game/model/audio/audio_controller.h"
#include "platform/object/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Pexora
{
int CMenuArenaWheelReward::WidthUnits(int reward)
{
    // For 250, log10(2500) + 1 is about 4.4 and gives 4: three digits plus one. The spare unit
    // holds the one digit that a multiplier below 10 can add. Rewards under 1 count as 1, which
    // keeps the logarithm defined.
    return static_cast<int>(std::floor(std::log10(static_cast<double>(std::max(reward, 1)) * 10.0) + 1.0));
}

void CMenuArenaWheelReward::Init(CMenuArenaWheel& owner)
{
    CMenuArenaWheelComponent::Init(owner);
    label.Init();
    if (Platform::CText* text = label.TextElement())
    {
        labelRect = &Platform::CRectTransform::Of(text->Object());
        designedWidth = labelRect->Size().x;
    }
    owner.OnActiveItemChanged.AddListener({this, &CMenuArenaWheelReward::OnActiveItemChanged});
}

void CMenuArenaWheelReward::InitData(const SCurrency& reward, EBattleResult)
{
    baseReward = std::max(reward.Value, 1);
    // Scaled from the designed width rather than the current one, so repeated openings don't widen
    // the label further.
    if (labelRect != nullptr)
        labelRect->SetSize({designedWidth * static_cast<float>(WidthUnits(baseReward)), labelRect->Size().y});
    label.SetValue(baseReward);
}

void CMenuArenaWheelReward::OnActiveItemChanged(CMenuArenaWheelItem& item)
{
    label.SetValue(item.Multiplier() * baseReward);
    if (const SMenuManagerContext* services = menu->Services();
        services != nullptr && services->Audio != nullptr)
        services->Audio->PlayClip(EAudio::LuckyWheelClick);
}

void CMenuArenaWheelReward::OnTeardown()
{
    // The listener is removed only while the menu still exists; the handle yields null once it is
    // gone.
    if (CMenuArenaWheel* owner = menu.Get())
        owner->OnActiveItemChanged.RemoveListener({this, &CMenuArenaWheelReward::OnActiveItemChanged});
}
}  // namespace Pexora
