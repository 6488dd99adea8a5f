/*
 * Starts tweens that read a piece's present alpha or colour through a getter and write each step
 * back through a setter, so a caller gives only the end value and the duration. The lambdas hold
 * the piece by reference, so it has to stay alive for as long as its tween can run.
 */
#pragma once

#include <glm/vec4.hpp>

#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"

// Tweens of the calendar's pieces from what they show now, on the scaled clock the menu's close waits on.
namespace Pexora::DailyRewardsFades
{
inline Platform::CTweenHandle Fade(Platform::CCanvasGroup& group, float alpha, float seconds)
{
    return Platform::CTweenManager::Current().To(
        [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); }, alpha, seconds);
}

// TGraphic: a CUiImage or CUiText wrapper.
template <typename TGraphic>
Platform::CTweenHandle Tint(TGraphic& graphic, const glm::vec4& color, float seconds)
{
    return Platform::CTweenManager::Current().To(
        [&graphic] { return graphic.Color(); },
        [&graphic](const glm::vec4& value) { graphic.SetColor(value); }, color, seconds);
}

template <typename TGraphic>
Platform::CTweenHandle Fade(TGraphic& graphic, float alpha, float seconds)
{
    // Only the alpha is tweened. Red, green and blue are read again at each step, so a tint set
    // while the fade runs is not overwritten by an older one.
    return Platform::CTweenManager::Current().To([&graphic] { return graphic.Color().a; },
                                                 [&graphic](float value)
                                                 {
                                                     glm::vec4 color = graphic.Color();
                                                     color.a = value;
                                                     graphic.SetColor(color);
                                                 },
                                                 alpha, seconds);
}
}  // namespace Pexora::DailyRewardsFades
