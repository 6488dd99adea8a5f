#pragma once

#include "platform/services/analytics_service.h"
#include "platform/services/crash_reporting_service.h"
#include "platform/services/hosted_app.h"
#include "platform/services/online_services_core.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/social_service.h"

namespace Platform
{
class CFileAnalyticsService;
class CInstantSocialService;
class CLocalRemoteConfigService;

// The hosted services every part reads: the desktop stand-ins unless a test installs its own.
// Main thread only.
class CServices
{
public:
    static IHostedApp& App();
    static IRemoteConfigService& RemoteConfig();
    static IAnalyticsService& Analytics();
    static ICrashReportingService& CrashReporting();
    static ISocialService& Social();
    static IOnlineServicesCore& OnlineServicesCore();

    // The stand-ins, for setting them up.
    static CLocalRemoteConfigService& LocalRemoteConfig();
    static CInstantSocialService& InstantSocial();

    // Installs a service (not owned); null puts the stand-in back.
    static void Install(IHostedApp* app);
    static void Install(IRemoteConfigService* remoteConfig);
    static void Install(IAnalyticsService* analytics);
    static void Install(ICrashReportingService* crashReporting);
    static void Install(ISocialService* social);
    static void Install(IOnlineServicesCore* core);

    // Removes every installed service and makes the stand-ins afresh.
    static void Reset();
};
}  // namespace Platform
