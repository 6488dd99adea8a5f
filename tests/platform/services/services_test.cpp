/*
 * Checks that an installed service receives the calls made through the global access point, and
 * that a reset brings back the default services with fresh state.
 */
#include <gtest/gtest.h>

#include "platform/services/local_remote_config_service.h"
#include "platform/services/services.h"
#include "tests/common/temp_storage.h"

namespace
{
TEST(ServicesTest, InstalledServicesStandInUntilResetPutsTheStandInsBack)
{
    PexoraTest::CTempStorage storage;
    // Overrides the one call this test counts; the interface's own bodies serve for the rest.
    class CCountingCrashReports final : public Platform::ICrashReportingService
    {
    public:
        void SetUserId(std::string_view) override { ++Calls; }
        int Calls = 0;
    } crashReports;
    Platform::CServices::Install(&crashReports);
    Platform::CServices::CrashReporting().SetUserId("a");
    EXPECT_EQ(crashReports.Calls, 1);

    Platform::CServices::LocalRemoteConfig().SetFailure(Platform::ERemoteFetchFailure::Error);
    // Reset must do two things here: drop the pointer to the local crashReports, so that Calls
    // stays at 1, and clear the failure chosen just above, so that the next fetch succeeds.
    Platform::CServices::Reset();
    Platform::CServices::CrashReporting().SetUserId("b");
    EXPECT_EQ(crashReports.Calls, 1);
    Platform::CServices::RemoteConfig().Fetch(0.0);
    EXPECT_EQ(Platform::CServices::RemoteConfig().LastFetchStatus(), Platform::ERemoteFetchStatus::Success);
    EXPECT_TRUE(Platform::CServices::OnlineServicesCore().Initialize().IsDone());
    EXPECT_EQ(Platform::CServices::App().CheckAndFixDependencies().Result(),
              Platform::EDependencyStatus::Available);
}
}  // namespace
