/*
 * Drives the banner as a small state machine. Refresh reads the no-ads switch and the remote
 * value, and the first show starts a load while later ones display again. The network's callbacks
 * only queue Loaded or LoadFailed on the manager, and loadPending ties each answer to a request.
 */
#include "services/ads_banner.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/graphics_settings.h"
#include "services/ads_manager_pexora.h"

namespace Pexora
{
CAdsBanner::CAdsBanner(CAdsManagerPexora& manager) : manager(manager) {}

CAdsBanner::~CAdsBanner()
{
    // sdk stays null until the first RequestLoad, so a banner that never loaded has no listener to
    // remove.
    if (sdk != nullptr)
        sdk->RemoveListener(*this);
}

void CAdsBanner::Refresh()
{
    if (!manager.IsNoAdsActive() && manager.RemoteValue(ERemoteConfigKey::BannerAd) != 0)
        ShowBanner();
    else
        HideBanner();
}

bool CAdsBanner::IsActive() const
{
    return activeState == EAdsBannerState::Loading || activeState == EAdsBannerState::Active;
}

float CAdsBanner::Size() const
{
    return Platform::SmartBannerHeight(Platform::CDevice::Get().ScreenDpi(),
                                       static_cast<float>(Platform::CGraphicsSettings::Get().ScreenSize().x));
}

void CAdsBanner::ShowBanner()
{
    if (activeState == EAdsBannerState::Disabled)
    {
        ChangeState(EAdsBannerState::Active);
        sdk->DisplayBanner();
    }
    else if (activeState == EAdsBannerState::None)
        LoadBanner();
}

void CAdsBanner::HideBanner()
{
    // None stays None here, so a later ShowBanner still loads instead of displaying a banner that
    // was never requested.
    if (!IsActive())
        return;
    ChangeState(EAdsBannerState::Disabled);
    sdk->HideBanner();
}

void CAdsBanner::LoadBanner()
{
    ChangeState(EAdsBannerState::Loading);
    RequestLoad();
}

void CAdsBanner::RequestLoad()
{
    if (sdk == nullptr)
    {
        sdk = Platform::CAdSdk::CurrentShared();
        sdk->AddListener(*this);
    }
    loadPending = true;
    sdk->LoadBanner(Platform::EAdSdkBannerSize::Smart, Platform::EAdSdkBannerPosition::Top);
}

void CAdsBanner::ChangeState(EAdsBannerState state)
{
    if (state == activeState)
        return;
    activeState = state;
    OnStateChanged.Invoke(state);
}

Platform::CRoutine CAdsBanner::ReloadLater(double seconds)
{
    co_await Platform::WaitUnscaled(seconds);
    // A banner hidden meanwhile stays hidden while it loads.
    if (activeState != EAdsBannerState::Disabled)
        ChangeState(EAdsBannerState::Loading);
    RequestLoad();
}

void CAdsBanner::Loaded()
{
    if (!loadPending)
        return;
    loadPending = false;
    nextReloadDelay = kFirstReloadDelaySeconds;
    // Hidden while loading: the state stays Disabled, and the next ShowBanner displays the banner
    // without another load.
    if (activeState != EAdsBannerState::Loading)
        return;
    ChangeState(EAdsBannerState::Active);
    sdk->DisplayBanner();
}

void CAdsBanner::LoadFailed()
{
    if (!loadPending)
        return;
    loadPending = false;
    Platform::CLog::Warning("Ads Banner - Load Failed");
    manager.StartRoutine(ReloadLater(nextReloadDelay));
    // Failures in a row wait 2, 4, 8, 16, 32 and 64 s, then 64 s each time; a load that succeeds
    // goes back to 2 s.
    nextReloadDelay = std::min(nextReloadDelay * 2.0, kMaxReloadDelaySeconds);
}

void CAdsBanner::OnBannerLoaded()
{
    manager.QueueOnMainThread([this] { Loaded(); });
}

void CAdsBanner::OnBannerLoadFailed()
{
    manager.QueueOnMainThread([this] { LoadFailed(); });
}
}  // namespace Pexora
