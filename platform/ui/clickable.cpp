/*
 * Passes a primary-button click on to listeners while the control is interactable.
 */
#include "platform/ui/clickable.h"

namespace Platform
{
void CClickable::OnPointerClick(SPointerEventData& data)
{
    if (data.Button == kPrimaryButton && IsInteractable())
        m_onClick.Invoke();
}
}  // namespace Platform
