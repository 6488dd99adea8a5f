#pragma once

#include "game/interface/ui_banner_area.h"
#include "platform/object/life_token.h"

namespace Pexora
{
class CAdsManagerPexora;

// The ads manager's banner as the interface's safe areas see it; while it lives, it is the banner
// every safe area keeps clear of.
class CAdsBannerArea final : public IUiBannerArea
{
public:
    explicit CAdsBannerArea(CAdsManagerPexora& manager);
    ~CAdsBannerArea() override;
    CAdsBannerArea(const CAdsBannerArea&) = delete;
    CAdsBannerArea& operator=(const CAdsBannerArea&) = delete;

    bool IsBannerShown() const override;
    float BannerHeight() const override;

private:
    Platform::CHandle<CAdsManagerPexora> adsManager;
};
}  // namespace Pexora
