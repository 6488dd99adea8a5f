/*
 * Keeps a two-picture image in step with a switch: it paints the current value once at set-up and
 * then follows the switch's change event.
 */
#include "game/menus/settings/ui_slider_update_visual.h"

#include "engine/presentation/widgets/multi_image_base.h"
#include "game/menus/settings/ui_slider.h"

namespace Pexora
{
void CUiSliderUpdateVisual::InitMenuPart()
{
    // The handle doubles as the mark that listening has begun, so a repeated set-up adds no second
    // listener.
    if (slider == nullptr || listenedTo)
        return;
    listenedTo = slider;
    if (multiImage != nullptr)
        multiImage->Init();
    slider->OnValueChanged.AddListener({this, &CUiSliderUpdateVisual::Repaint});
    Repaint(slider->Value());
}

void CUiSliderUpdateVisual::Repaint(float value)
{
    // Same limit as the switch itself: 0.5 gives the off picture, 0.51 the on picture.
    if (multiImage != nullptr)
        multiImage->SetImage(value > CUiSlider::kHalf ? kOnImage : kOffImage);
}

void CUiSliderUpdateVisual::OnTeardown()
{
    if (CUiSlider* listened = listenedTo.Get())
        listened->OnValueChanged.RemoveListener({this, &CUiSliderUpdateVisual::Repaint});
    listenedTo.Reset();
}
}  // namespace Pexora
