#include "game/menus/settings/ui_slider_update_visual.h"

#include "engine/presentation/widgets/multi_image_base.h"
#include "game/menus/settings/ui_slider.h"

namespace Pexora
{
void CUiSliderUpdateVisual::InitMenuPart()
{
    if (slider == nullptr || listening)
        return;
    listening = true;
    if (multiImage != nullptr)
        multiImage->Init();
    slider->OnValueChanged.AddListener({this, &CUiSliderUpdateVisual::Repaint});
    Repaint(slider->Value());
}

void CUiSliderUpdateVisual::Repaint(float value)
{
    if (multiImage != nullptr)
        multiImage->SetImage(value > CUiSlider::kHalf ? kOnImage : kOffImage);
}

void CUiSliderUpdateVisual::OnTeardown()
{
    if (slider != nullptr && listening)
        slider->OnValueChanged.RemoveListener({this, &CUiSliderUpdateVisual::Repaint});
    listening = false;
}
}  // namespace Pexora
