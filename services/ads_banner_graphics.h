#pragma once

#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/ui/rect_transform.h"
#include "services/ads_banner_state.h"

namespace Pexora
{
class CAdsManagerPexora;

// The room the layout keeps for the banner: shown while the banner loads or shows.
class CAdsBannerGraphics final : public Platform::CComponent
{
public:
    // Height the placeholder keeps beside the banner. [Units: layout units]
    static constexpr float BaseSize = 250.0f;
    // The layout's reference screen height. [Units: px]
    static constexpr float kReferenceScreenHeight = 2100.0f;

    // Designer data: the layout rectangle that reserves the banner's room.
    void SetContent(Platform::CRectTransform* rect) { content = rect; }

    // Sizes the room for the banner and follows its state, starting hidden.
    void Init(CAdsManagerPexora& manager);

protected:
    void OnTeardown() override;

private:
    void OnBannerStateChanged(EAdsBannerState state);

    Platform::CHandle<Platform::CRectTransform> content;
    Platform::CHandle<CAdsManagerPexora> adsManager;
};
}  // namespace Pexora
