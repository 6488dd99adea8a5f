/*
 * Makes a two-state switch out of a continuous slider. The control holds the value; its changes
 * are passed on through OnValueChanged, which also repaints the texts. Press and release frame a
 * gesture: a press records the start, a change in between marks it as moved, and the release
 * either snaps or flips.
 */
#include "game/menus/settings/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "game/interface/buttons/on_click_action_button.h"
#include "game/menus/settings/slider_selectable.h"
#include "game/model/audio/audio_controller.h"
#include "platform/object/object.h"
#include "platform/ui/slider.h"

namespace Pexora
{
void CUiSlider::Init(float initialValue, CAudioController* clickAudio)
{
    audio = clickAudio;
    // Listeners are added once; a repeated call still replaces the audio and the value.
    if (!initialized)
    {
        initialized = true;
        OnValueChanged.AddListener({this, &CUiSlider::RepaintTexts});
        if (control != nullptr)
            controlListener =
                control->OnValueChanged().AddListener([this](float value) { OnControlValueChanged(value); });
        if (slider != nullptr)
        {
            slider->OnHandlePointerDown.AddListener({this, &CUiSlider::OnHandleDown});
            slider->OnHandlePointerUp.AddListener({this, &CUiSlider::OnHandleUp});
        }
        if (clickArea != nullptr)
            clickArea->AddAction(
                [this]
                {
                    Swap();
                    PlayClick();
                });
    }
    SetValue(std::clamp(initialValue, 0.0f, 1.0f));
    // Paints the texts even if the value was already right and no change was reported.
    RepaintTexts(Value());
}

float CUiSlider::Value() const
{
    return control != nullptr ? control->Value() : 0.0f;
}

void CUiSlider::SetValue(float value)
{
    if (control != nullptr)
        control->SetValue(value);
}

void CUiSlider::Swap()
{
    SetValue(IsEnabled() ? 0.0f : 1.0f);
}

void CUiSlider::OnControlValueChanged(float value)
{
    // Stays set until the next press, so a drag from 0 to 0.3 and back to 0 still counts as a drag
    // and does not flip the switch.
    if (std::abs(value - sliderValueOnStart) > kMoveEpsilon)
        moved = true;
    OnValueChanged.Invoke(value);
}

void CUiSlider::OnHandleDown()
{
    PlayClick();
    sliderValueOnStart = Value();
    moved = false;
}

void CUiSlider::OnHandleUp()
{
    // A drag released at 0.7 goes to 1, one released at 0.5 or below to 0. An unmoved handle at 1
    // flips to 0.
    if (moved)
        SetValue(IsEnabled() ? 1.0f : 0.0f);
    else
        Swap();
}

void CUiSlider::RepaintTexts(float value)
{
    if (enabledText != nullptr)
        enabledText->SetActive(value > kHalf);
    // The exact middle counts as off, as in IsEnabled, so just one of the two texts is shown.
    if (disabledText != nullptr)
        disabledText->SetActive(value <= kHalf);
}

void CUiSlider::PlayClick() const
{
    if (audio != nullptr)
        audio->Play(EAudio::Click);
}

void CUiSlider::OnTeardown()
{
    if (control != nullptr && controlListener >= 0)
        control->OnValueChanged().RemoveListener(controlListener);
    // A negative number means that there is no listener on the control.
    controlListener = -1;
    if (slider != nullptr)
    {
        slider->OnHandlePointerDown.RemoveListener({this, &CUiSlider::OnHandleDown});
        slider->OnHandlePointerUp.RemoveListener({this, &CUiSlider::OnHandleUp});
    }
    OnValueChanged.RemoveAllListeners();
}
}  // namespace Pexora
