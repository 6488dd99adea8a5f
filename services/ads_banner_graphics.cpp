/*
 * Sizes the layout rectangle for the banner once in Init, then switches its own object on and off
 * as the banner's state changes, until teardown.
 */
#include "services/ads_banner_graphics.h"

#include "engine/foundation/core/utils.h"
#include "platform/device/graphics_settings.h"
#include "platform/object/object.h"
#include "services/ads_manager_pexora.h"

namespace Pexora
{
void CAdsBannerGraphics::Init(CAdsManagerPexora& manager)
{
    adsManager = &manager;
    CAdsBanner& banner = manager.Banner();
    const float screenHeight = static_cast<float>(Platform::CGraphicsSettings::Get().ScreenSize().y);
    // The height check prevents a division by zero. A 100 px banner on a 4200 px screen gives 2100
    // / 4200 * 100 * 2 + 250 = 350 units.
    if (Platform::CRectTransform* rect = content.Get(); rect != nullptr && screenHeight > 0.0f)
        rect->SetSize(
            {rect->Size().x, kReferenceScreenHeight / screenHeight * banner.Size() * 2.0f + BaseSize});
    banner.OnStateChanged.AddListener({this, &CAdsBannerGraphics::OnBannerStateChanged});
    VelmoEngine::CUtils::SetActive(&Object(), false);
}

void CAdsBannerGraphics::OnTeardown()
{
    if (CAdsManagerPexora* manager = adsManager.Get())
        manager->Banner().OnStateChanged.RemoveListener({this, &CAdsBannerGraphics::OnBannerStateChanged});
}

void CAdsBannerGraphics::OnBannerStateChanged(EAdsBannerState state)
{
    // None matches neither branch and leaves the object as it is.
    if (state == EAdsBannerState::Loading || state == EAdsBannerState::Active)
        VelmoEngine::CUtils::SetActive(&Object(), true);
    else if (state == EAdsBannerState::Disabled)
        VelmoEngine::CUtils::SetActive(&Object(), false);
}
}  // namespace Pexora
