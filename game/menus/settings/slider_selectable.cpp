/*
 * Passes pointer presses and releases on to listeners as events, without using the pointer data,
 * and drops the listeners at teardown.
 */
#include "game/menus/settings/slider_selectable.h"

namespace Pexora
{
void CSliderSelectable::OnPointerDown(Platform::SPointerEventData&)
{
    OnHandlePointerDown.Invoke();
}

void CSliderSelectable::OnPointerUp(Platform::SPointerEventData&)
{
    OnHandlePointerUp.Invoke();
}

void CSliderSelectable::OnTeardown()
{
    OnHandlePointerDown.RemoveAllListeners();
    OnHandlePointerUp.RemoveAllListeners();
}
}  // namespace Pexora
