#pragma once

namespace Pexora
{
// What the interface needs of the ad banner at the top of the screen; the game's root answers it
// from the ads manager, which the interface may not see.
class IUiBannerArea
{
public:
    virtual ~IUiBannerArea() = default;
    // True while the banner loads or shows.
    virtual bool IsBannerShown() const = 0;
    // [Units: screen pixels]
    virtual float BannerHeight() const = 0;
};
}  // namespace Pexora
