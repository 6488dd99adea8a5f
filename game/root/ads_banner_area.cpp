/*
 * Passes the ads manager's banner state on to the safe areas, registering itself with them for as
 * long as it lives.
 */
#include "game/root/ads_banner_area.h"

#include "game/interface/ui_safe_area.h"
#include "services/ads_manager_pexora.h"

namespace Pexora
{
CAdsBannerArea::CAdsBannerArea(CAdsManagerPexora& manager) : adsManager(&manager)
{
    CUiSafeArea::SetBannerArea(this);
}

CAdsBannerArea::~CAdsBannerArea()
{
    // Clears the registration only if it is still this one, so a successor keeps its own.
    if (CUiSafeArea::BannerArea() == this)
        CUiSafeArea::SetBannerArea(nullptr);
}

bool CAdsBannerArea::IsBannerShown() const
{
    CAdsManagerPexora* manager = adsManager.Get();
    return manager != nullptr && manager->Banner().IsActive();
}

float CAdsBannerArea::BannerHeight() const
{
    // Without a manager the banner counts as hidden and takes no height.
    CAdsManagerPexora* manager = adsManager.Get();
    return manager != nullptr ? manager->Banner().Size() : 0.0f;
}
}  // namespace Pexora
