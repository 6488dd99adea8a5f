/*
 * Raises the click event for the primary button, only while interactable.
 */
#include "platform/ui/button.h"

namespace Platform
{
void CButton::OnPointerClick(SPointerEventData& data)
{
    if (data.Button == kPrimaryButton && IsInteractable())
        m_onClick.Invoke();
}
}  // namespace Platform
