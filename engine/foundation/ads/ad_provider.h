#pragma once

#include "engine/foundation/ads/ad_placement.h"

namespace VelmoEngine
{
class CAdsManagerBase;

// An ad network the ads manager plays ads through. Its answers reach the manager's provider entry
// points, from any thread.
class IAdProvider
{
public:
    virtual ~IAdProvider() = default;

    virtual void Init(CAdsManagerBase& adsManagerController) = 0;
    virtual bool IsAdReady(EAdPlacement placement) const = 0;
    // Safe to read from the main thread while the network's threads change it.
    virtual bool IsAdShowing() const = 0;
    // The network itself still has an ad on the screen, so its answer may yet come. Unlike
    // IsAdShowing, it turns false when the ad leaves the screen, answered or not. Main thread.
    virtual bool IsAdOnScreen() const = 0;
    virtual void Show(EAdPlacement placement) = 0;
    virtual void LoadBalancedUpdate() = 0;
    virtual void OnAppPause(bool pauseStatus) = 0;
    // The manager gave up waiting for the ad it asked for: it no longer counts as on screen, so one
    // lost answer does not block every later ad.
    virtual void ForgetShowingAd() = 0;
};
}  // namespace VelmoEngine
