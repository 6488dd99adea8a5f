/*
 * Drives one segment's label, badge and highlight. SetActive only records the target and Tick
 * moves the canvas alpha towards it over the following frames, while Release drops any fade and
 * hides everything at once. The multiplier survives Release, so the label stays valid between
 * openings.
 */
#include "game/interface/arena_wheel/menu_arena_wheel_item.h"

#include <algorithm>

#include "engine/presentation/tweens/tweener.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/ui/canvas_group.h"

namespace Pexora
{
void CMenuArenaWheelItem::Init()
{
    label.Init();
    Release();
}

void CMenuArenaWheelItem::SetMultiplier(int value)
{
    // The stored value starts at 0, so the first nonzero multiplier always writes the label.
    if (value == multiplier)
        return;
    multiplier = value;
    text = std::to_string(value);
    text += 'x';
    label.SetText(text);
}

void CMenuArenaWheelItem::SetHighest(bool state)
{
    if (highestCanvas != nullptr)
        highestCanvas->SetActive(state);
}

bool CMenuArenaWheelItem::IsHighest() const
{
    // The badge object itself holds this state, so a segment without one answers false whatever
    // its multiplier.
    return highestCanvas != nullptr && highestCanvas->ActiveSelf();
}

void CMenuArenaWheelItem::SetActive(bool state)
{
    highlighted = state;
    fadeTarget = state ? 1.0f : 0.0f;
    fading = activeCanvas != nullptr;
    // Fading in needs the node on from the first frame; fading out leaves it on until Tick reaches
    // zero.
    if (fading && state)
        activeCanvas->Object().SetActive(true);
}

void CMenuArenaWheelItem::Tick()
{
    if (!fading)
        return;
    // The share of a full fade this frame covers: 0.02 s of 0.2 s is 0.1, so ten such frames
    // complete it.
    const float step = static_cast<float>(World().Clock().DeltaTime()) / kFadeSeconds;
    const float alpha = activeCanvas->Alpha();
    const float next =
        alpha < fadeTarget ? std::min(alpha + step, fadeTarget) : std::max(alpha - step, fadeTarget);
    activeCanvas->SetAlpha(next);
    // min and max return the target itself once it is reached, which makes this exact float
    // comparison reliable.
    if (next != fadeTarget)
        return;
    fading = false;
    activeCanvas->Object().SetActive(highlighted);
}

void CMenuArenaWheelItem::Pulse(std::function<void()> onComplete)
{
    if (pulseTween != nullptr)
        pulseTween->Tween(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void CMenuArenaWheelItem::Release()
{
    fading = false;
    highlighted = false;
    ShowHighlight(0.0f);
    SetHighest(false);
}

void CMenuArenaWheelItem::ShowHighlight(float alpha)
{
    if (activeCanvas == nullptr)
        return;
    activeCanvas->SetAlpha(alpha);
    activeCanvas->Object().SetActive(alpha > 0.0f);
}
}  // namespace Pexora
