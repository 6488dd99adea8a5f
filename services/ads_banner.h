#pragma once

#include <memory>

#include "engine/foundation/events/event.h"
#include "platform/ads/ad_sdk.h"
#include "platform/routines/routine.h"
#include "services/ads_banner_state.h"

namespace Pexora
{
class CAdsManagerPexora;

// The top banner: shown while no-ads is off and the remote switch BannerAd is on.
//
// The network reports loads on its own threads; the banner takes them to the main thread through
// the manager's queue, so its state and OnStateChanged change on the main thread only. A failed
// load is asked again after a delay that doubles with each failure in a row.
class CAdsBanner final : private Platform::IAdSdkListener
{
public:
    // [Units: s, unscaled]
    static constexpr double kFirstReloadDelaySeconds = 2.0;
    static constexpr double kMaxReloadDelaySeconds = 64.0;

    explicit CAdsBanner(CAdsManagerPexora& manager);
    CAdsBanner(const CAdsBanner&) = delete;
    CAdsBanner& operator=(const CAdsBanner&) = delete;
    // Stops listening to the network.
    ~CAdsBanner() override;

    VelmoEngine::CEvent<EAdsBannerState> OnStateChanged{true};

    // The first Refresh, at start-up.
    void Init() { Refresh(); }
    // Shows or hides the banner as no-ads and BannerAd say.
    void Refresh();
    // Removes every listener of OnStateChanged.
    void Release() { OnStateChanged.RemoveAllListeners(); }
    // Loading or Active.
    bool IsActive() const;
    EAdsBannerState State() const { return activeState; }
    // The banner's height on this screen. [Units: px]
    float Size() const;

private:
    void ShowBanner();
    void HideBanner();
    void LoadBanner();
    // Asks the network for a banner, listening from the first request on.
    void RequestLoad();
    void ChangeState(EAdsBannerState state);
    Platform::CRoutine ReloadLater(double seconds);
    // Main-thread ends of a load.
    void Loaded();
    void LoadFailed();

    // Any thread.
    void OnBannerLoaded() override;
    void OnBannerLoadFailed() override;

    CAdsManagerPexora& manager;
    EAdsBannerState activeState = EAdsBannerState::None;
    std::shared_ptr<Platform::CAdSdk> sdk;
    // A load of ours awaits its answer. The banner never stops listening while the network may be
    // delivering, since that would wait on a delivery that waits on the manager's queue.
    bool loadPending = false;
    double nextReloadDelay = kFirstReloadDelaySeconds;
};
}  // namespace Pexora
