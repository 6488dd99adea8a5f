#include "platform/services/services.h"

#include <memory>

#include "platform/services/file_analytics_service.h"
#include "platform/services/instant_social_service.h"
#include "platform/services/local_remote_config_service.h"
#include "platform/services/log_crash_reporting_service.h"

namespace Platform
{
namespace
{
// A stand-in made on first use and the service installed in its place, if any.
template <typename TInterface, typename TStandIn>
struct SSlot
{
    // Owned by the slot, unlike the installed service, which is never deleted here.
    std::unique_ptr<TStandIn> standIn;
    TInterface* installed = nullptr;

    TStandIn& StandIn()
    {
        if (!standIn)
            standIn = std::make_unique<TStandIn>();
        return *standIn;
    }
    // Chosen anew on each call, so a reference obtained before an Install still names the earlier
    // service.
    TInterface& Get() { return installed != nullptr ? *installed : StandIn(); }
    void Reset()
    {
        standIn.reset();
        installed = nullptr;
    }
};

struct SSlots
{
    SSlot<IHostedApp, CInstantHostedApp> App;
    SSlot<IRemoteConfigService, CLocalRemoteConfigService> RemoteConfig;
    SSlot<IAnalyticsService, CFileAnalyticsService> Analytics;
    SSlot<ICrashReportingService, CLogCrashReportingService> CrashReporting;
    SSlot<ISocialService, CInstantSocialService> Social;
    SSlot<IOnlineServicesCore, CInstantOnlineServicesCore> OnlineServicesCore;
};

SSlots& Slots()
{
    // Made on the first call, so the services can be asked for during static initialization too.
    static SSlots slots;
    return slots;
}
}  // namespace

IHostedApp& CServices::App()
{
    return Slots().App.Get();
}

IRemoteConfigService& CServices::RemoteConfig()
{
    return Slots().RemoteConfig.Get();
}

IAnalyticsService& CServices::Analytics()
{
    return Slots().Analytics.Get();
}

ICrashReportingService& CServices::CrashReporting()
{
    return Slots().CrashReporting.Get();
}

ISocialService& CServices::Social()
{
    return Slots().Social.Get();
}

IOnlineServicesCore& CServices::OnlineServicesCore()
{
    return Slots().OnlineServicesCore.Get();
}

CLocalRemoteConfigService& CServices::LocalRemoteConfig()
{
    return Slots().RemoteConfig.StandIn();
}

CInstantSocialService& CServices::InstantSocial()
{
    return Slots().Social.StandIn();
}

void CServices::Install(IHostedApp* app)
{
    Slots().App.installed = app;
}

void CServices::Install(IRemoteConfigService* remoteConfig)
{
    Slots().RemoteConfig.installed = remoteConfig;
}

void CServices::Install(IAnalyticsService* analytics)
{
    Slots().Analytics.installed = analytics;
}

void CServices::Install(ICrashReportingService* crashReporting)
{
    Slots().CrashReporting.installed = crashReporting;
}

void CServices::Install(ISocialService* social)
{
    Slots().Social.installed = social;
}

void CServices::Install(IOnlineServicesCore* core)
{
    Slots().OnlineServicesCore.installed = core;
}

void CServices::Reset()
{
    // A service added to SSlots needs its own line here, or it would outlive the reset.
    SSlots& slots = Slots();
    slots.App.Reset();
    slots.RemoteConfig.Reset();
    slots.Analytics.Reset();
    slots.CrashReporting.Reset();
    slots.Social.Reset();
    slots.OnlineServicesCore.Reset();
}
}  // namespace Platform
