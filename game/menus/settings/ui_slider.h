#pragma once

#include "engine/foundation/events/event.h"
#include "platform/object/component.h"

namespace Platform
{
class CObject;
class CSlider;
}  // namespace Platform

namespace Pexora
{
class CAudioController;
class COnClickActionButton;
class CSliderSelectable;

// An on/off switch drawn as a slider: a drag snaps to the nearer end when released, a tap on the handle
// or on the click area flips it. Above one half it reads as on.
class CUiSlider : public Platform::CComponent
{
public:
    static constexpr float kHalf = 0.5f;
    // A value change smaller than this is no move of the handle.
    static constexpr float kMoveEpsilon = 0.00001f;

    // Designer data, bound from the layout.
    Platform::CSlider* control = nullptr;
    CSliderSelectable* slider = nullptr;
    COnClickActionButton* clickArea = nullptr;
    Platform::CObject* enabledText = nullptr;   // shown while on
    Platform::CObject* disabledText = nullptr;  // shown while off

    VelmoEngine::CEvent<float> OnValueChanged;

    // Once, when its menu is set up; audio plays the clicks (none plays nothing).
    void Init(float initialValue, CAudioController* audio);
    float Value() const;
    bool IsEnabled() const { return Value() > kHalf; }
    void SetValue(float value);
    // Off when on, on when off.
    void Swap();

protected:
    void OnTeardown() override;

private:
    void OnControlValueChanged(float value);
    void OnHandleDown();
    void OnHandleUp();
    void RepaintTexts(float value);
    void PlayClick() const;

    CAudioController* audio = nullptr;
    float sliderValueOnStart = 0.0f;
    bool moved = false;
    bool initialized = false;
    int controlListener = -1;
};
}  // namespace Pexora
