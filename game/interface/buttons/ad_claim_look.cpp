/*
 * Switches a button between two label layouts. Init has to run before the first Repaint, since
 * Repaint(false) zeroes the rectangle and Init would then remember zeros as the designed place.
 */
#include "game/interface/buttons/ad_claim_look.h"

#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CAdClaimLook::Init()
{
    icon.Init(nullptr);
    if (textRect == nullptr)
        return;
    defaultTextAnchoredPosition = textRect->AnchoredPosition();
    defaultTextSizeDelta = textRect->SizeDelta();
}

void CAdClaimLook::Repaint(bool adLook)
{
    if (textRect != nullptr)
    {
        textRect->SetAnchoredPosition(adLook ? defaultTextAnchoredPosition : glm::vec2(0.0f));
        textRect->SetSizeDelta(adLook ? defaultTextSizeDelta : glm::vec2(0.0f));
    }
    icon.SetActive(adLook);
}
}  // namespace Pexora
