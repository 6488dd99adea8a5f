#pragma once

#include "platform/object/component.h"
#include "platform/ui_render/rect.h"

namespace Platform
{
class CCanvas;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class IUiBannerArea;

// Keeps a full-screen rectangle inside the device's safe area and below the ad banner while it shows.
class CUiSafeArea : public Platform::CComponent
{
public:
    // Frames between two looks at the safe area, which changes seldom.
    static constexpr uint64_t kRefreshFrames = 30;
    // Room kept under the banner besides its own height. [Units: canvas units]
    static constexpr float kBannerMargin = 70.0f;

    // The banner every safe area keeps clear of; null: no banner. The game's root sets it.
    static void SetBannerArea(const IUiBannerArea* banner);
    static const IUiBannerArea* BannerArea();

    void Refresh();
    // The device's safe area, lowered at the top by the banner while it shows. [Units: screen pixels]
    Platform::SRect GetSafeArea() const;
    void ApplySafeArea(const Platform::SRect& rect);
    const Platform::SRect& ActiveArea() const { return activeArea; }

protected:
    void OnCreate() override;
    void Tick() override;

private:
    Platform::CRectTransform* rectTransform = nullptr;
    Platform::CCanvas* canvas = nullptr;
    Platform::SRect activeArea{};
};
}  // namespace Pexora
