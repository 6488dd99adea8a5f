/*
 * Runs CRemoteConfigPexora inside CFirebase over the local remote config service, from the
 * built-in defaults through a fetch to the values the game reads. A test writes the remote file,
 * starts the services and then fetches, stepping the world by hand so that delays and the time
 * limit pass in simulated time. GetValue looks in an enabled override asset first, then takes the
 * fetched value, then the default. A fetch that fails or comes too late is not an error for the
 * caller: the task ends normally and the old values stay.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/model/config/config_remote.h"
#include "platform/services/local_remote_config_service.h"
#include "services/firebase.h"
#include "tests/common/fake_hosted_services.h"
#include "tests/common/log_capture.h"
#include "tests/common/task_steps.h"
#include "tests/common/temp_storage.h"

namespace
{
using Pexora::CRemoteConfigPexora;
using Pexora::ERemoteConfigKey;

constexpr double kFrameSeconds = 0.1;

// The game's hosted services over the desktop stand-ins, with the data folder in a temporary folder.
class RemoteConfigPexoraTest : public ::testing::Test
{
protected:
    RemoteConfigPexoraTest() { Platform::CServices::Reset(); }
    ~RemoteConfigPexoraTest() override
    {
        Platform::CServices::Reset();
        // The override asset is global; left in place, it would change the values read by later
        // tests.
        Pexora::CConfigRemote::SetInstance(nullptr);
    }

    CRemoteConfigPexora& RemoteConfig() { return m_firebase.RemoteConfig(); }
    Platform::CLocalRemoteConfigService& Service() { return Platform::CServices::LocalRemoteConfig(); }

    void WriteRemoteFile(const std::string& text)
    {
        std::ofstream(m_storage.Root() / Platform::CLocalRemoteConfigService::kFileName) << text;
    }
    void StartServices()
    {
        // ASSERT needs a function that returns void and leaves only this helper, so a test carries
        // on after a failure here.
        ASSERT_TRUE(PexoraTest::StepUntilDone(m_world, m_firebase.Init(), kFrameSeconds));
    }
    // The start-up's fetch; answers whether it failed.
    bool TryFetch()
    {
        // Running out of time and failing are kept apart: an unfinished task is reported here, and
        // the return value tells only whether the task failed. EXPECT is used because ASSERT does
        // not compile in a function that returns bool.
        const Platform::CVoidTask fetch = RemoteConfig().TryFetch();
        EXPECT_TRUE(PexoraTest::StepUntilDone(m_world, fetch, kFrameSeconds));
        return fetch.Failed();
    }
    void StepSeconds(double seconds)
    {
        // Steps whole frames until the sum reaches the limit. Adding 0.1 ten times gives slightly
        // less than 1.0, so StepSeconds(1.0) makes eleven steps, about 1.1 seconds.
        for (double passed = 0.0; passed < seconds; passed += kFrameSeconds)
            m_world.Step(kFrameSeconds);
    }
    void ExpectDefaults()
    {
        // Compares the text of each value with the key table itself, so a new key is covered
        // without a change here.
        for (const auto& key : CRemoteConfigPexora::RemoteConfigDb())
            EXPECT_EQ(RemoteConfig().GetValue(key.Id).StringValue, key.DefaultValue) << key.Key;
    }
    static void EnableOverrides(std::vector<Pexora::CRemoteConfigOverride> overrides)
    {
        auto asset = std::make_unique<Pexora::CConfigRemote>();
        asset->isEnabled = true;
        asset->overrides = std::move(overrides);
        Pexora::CConfigRemote::SetInstance(std::move(asset));
    }

    PexoraTest::CTempStorage m_storage;
    Platform::CWorld m_world;
    PexoraTest::CLogCapture m_log;
    // Owns the remote config that RemoteConfig() refers to. Declared last, so it is destroyed
    // before the world and the log capture.
    Pexora::CFirebase m_firebase{std::make_unique<CRemoteConfigPexora>()};
};

TEST_F(RemoteConfigPexoraTest, TheSevenKeysCarryTheirRemoteNamesAndDefaults)
{
    struct SKey
    {
        ERemoteConfigKey Id;
        const char* Remote;
        const char* Default;
        int Int;
    };
    const SKey expected[] = {
        {ERemoteConfigKey::InterestAd, "InterestAd", "0", 0},
        {ERemoteConfigKey::InterestAB, "AbTest_InterestAd", "0", 0},
        {ERemoteConfigKey::BannerAd, "BannerAd", "0", 0},
        {ERemoteConfigKey::AdNotReadyAB, "AdNotReadyAB,", "0", 0},
        {ERemoteConfigKey::GameDifficulty, "GameDifficulty", "3", 3},
        {ERemoteConfigKey::RoundDefeatFacilitation, "RoundDefeatFacilitation", "10", 10},
        {ERemoteConfigKey::ArenaWheelSpeed, "ArenaWheelSpeed", "100", 100},
    };
    const auto& table = CRemoteConfigPexora::RemoteConfigDb();
    ASSERT_EQ(table.size(), std::size(expected));
    // Compared by position, so the order of the table is fixed as well as its content.
    for (size_t i = 0; i < table.size(); ++i)
    {
        EXPECT_EQ(table[i].Id, expected[i].Id) << i;
        EXPECT_EQ(table[i].Key, expected[i].Remote) << i;
        EXPECT_EQ(table[i].DefaultValue, expected[i].Default) << i;
        // The services have not been started in this test, so GetValue has to answer from the
        // defaults alone.
        const VelmoEngine::CRemoteConfigValue value = RemoteConfig().GetValue(expected[i].Id);
        EXPECT_EQ(value.StringKey, expected[i].Remote);
        EXPECT_EQ(value.IntValue, expected[i].Int);
    }
    // FloatValue is a hundredth of the whole number: 100 reads as 1.0.
    EXPECT_FLOAT_EQ(RemoteConfig().GetValue(ERemoteConfigKey::ArenaWheelSpeed).FloatValue, 1.0f);
}

TEST_F(RemoteConfigPexoraTest, StartingTheServicesInstallsTheDefaultsUnderTheExactRemoteKeys)
{
    StartServices();
    // The trailing comma is part of the key. This lookup and the next differ only in that comma
    // and give different answers.
    EXPECT_EQ(Service().GetString("AdNotReadyAB,"), "0");
    EXPECT_EQ(Service().GetString("AdNotReadyAB"), "");
    EXPECT_EQ(Service().GetString("ArenaWheelSpeed"), "100");
}

TEST_F(RemoteConfigPexoraTest, DefaultsStayInPlaceWhenTheHostedServicesCannotStart)
{
    PexoraTest::CFakeHostedApp app;
    app.Status = Platform::EDependencyStatus::Missing;
    Platform::CServices::Install(&app);
    // Init must still finish when a dependency is missing; only Inited() tells that the services
    // are not there.
    StartServices();
    EXPECT_FALSE(m_firebase.Inited());
    ExpectDefaults();
    EXPECT_EQ(RemoteConfig().GetValue(ERemoteConfigKey::AdNotReadyAB).IntValue, 0);
    // Falling back to the defaults is expected in this state, so it must not fill the log.
    EXPECT_EQ(m_log.Count("has no value"), 0u);
}

TEST_F(RemoteConfigPexoraTest, AFetchedFileReplacesTheDefaultsAndOffersEveryReading)
{
    // Mixes a quoted number, a bare number, a boolean and a word to show that all of them end up
    // as text that is then parsed.
    WriteRemoteFile(
        R"({"ArenaWheelSpeed": "250", "AdNotReadyAB,": 1, "BannerAd": true, "GameDifficulty": "hard"})");
    StartServices();
    EXPECT_FALSE(TryFetch());

    const VelmoEngine::CRemoteConfigValue speed = RemoteConfig().GetValue(ERemoteConfigKey::ArenaWheelSpeed);
    EXPECT_EQ(speed.IntValue, 250);
    EXPECT_FLOAT_EQ(speed.FloatValue, 2.5f);
    EXPECT_EQ(RemoteConfig().GetValue(ERemoteConfigKey::AdNotReadyAB).IntValue, 1);
    const VelmoEngine::CRemoteConfigValue banner = RemoteConfig().GetValue(ERemoteConfigKey::BannerAd);
    EXPECT_EQ(banner.IntValue, 1);
    EXPECT_TRUE(banner.BoolValue);
    // The boolean true has become the text 1, so its float is 1 / 100 = 0.01.
    EXPECT_FLOAT_EQ(banner.FloatValue, 0.01f);
    EXPECT_EQ(banner.StringValue, "1");
    // Not a whole number: every reader gets 0.
    EXPECT_EQ(RemoteConfig().GetValue(ERemoteConfigKey::GameDifficulty).IntValue, 0);
    EXPECT_EQ(RemoteConfig().GetValue(ERemoteConfigKey::GameDifficulty).StringValue, "hard");
    // Not in the file: the default.
    EXPECT_EQ(RemoteConfig().GetValue(ERemoteConfigKey::RoundDefeatFacilitation).IntValue, 10);
}

TEST_F(RemoteConfigPexoraTest, AnAnswerAfterOneSecondIsIgnoredAndStartUpGoesOn)
{
    WriteRemoteFile(R"({"GameDifficulty": "8"})");
    StartServices();
    // 1.2 seconds is past the fetch's limit of one second, so the task ends first and the answer
    // arrives while the world is stepped further on.
    Service().SetAnswerDelay(1.2);
    EXPECT_FALSE(TryFetch());  // ends at the limit without the answer
    EXPECT_NE(Service().LastFetchStatus(), Platform::ERemoteFetchStatus::Success);
    StepSeconds(1.0);
    EXPECT_EQ(Service().LastFetchStatus(), Platform::ERemoteFetchStatus::Success);
    // The late answer is recorded as a success by both the service and the config, but its value
    // is not applied: the file says 8 and the reading below is still the default 3.
    EXPECT_EQ(RemoteConfig().LastFetchStatusDone(), Platform::ERemoteFetchStatus::Success);
    EXPECT_EQ(RemoteConfig().GetValue(ERemoteConfigKey::GameDifficulty).IntValue, 3);

    // Half a second is within the limit, so this fetch applies the 8 that the late one left out.
    Service().SetAnswerDelay(0.5);
    EXPECT_FALSE(TryFetch());
    EXPECT_EQ(RemoteConfig().GetValue(ERemoteConfigKey::GameDifficulty).IntValue, 8);
}

TEST_F(RemoteConfigPexoraTest, AFailedOrBrokenFetchIsLoggedAndKeepsTheDefaults)
{
    StartServices();
    Service().SetFailure(Platform::ERemoteFetchFailure::Throttled);
    // False means that the task did not fail: the throttling is caught inside the fetch and shows
    // only as a log line.
    EXPECT_FALSE(TryFetch());
    EXPECT_EQ(m_log.Count("Firebase remote config fail: Throttled"), 1u);

    Service().SetFailure(Platform::ERemoteFetchFailure::None);
    // The text breaks off after the colon. This gives two log lines, one about the file and one
    // with the general Error reason.
    WriteRemoteFile("{\"GameDifficulty\": ");
    EXPECT_FALSE(TryFetch());
    EXPECT_EQ(m_log.Count("is not a JSON object"), 1u);
    EXPECT_EQ(m_log.Count("Firebase remote config fail: Error"), 1u);
    ExpectDefaults();
}

TEST_F(RemoteConfigPexoraTest, TheEnabledOverrideAssetComesFirstAndAMissingKeyFallsBack)
{
    WriteRemoteFile(R"({"InterestAd": "1"})");
    StartServices();
    int fetchComplete = 0;
    RemoteConfig().OnFetchComplete.AddListener(
        VelmoEngine::CAction<>::Keyed(&fetchComplete, [&fetchComplete] { ++fetchComplete; }));
    // Lists only BannerAd, so reading InterestAd below has to go past the override to the fetched
    // value, which logs one line.
    EnableOverrides({{"BannerAd", ERemoteConfigKey::BannerAd, "true"}});
    EXPECT_FALSE(TryFetch());
    // With the override enabled the fetch still applies its values, but OnFetchComplete is not
    // raised.
    EXPECT_EQ(fetchComplete, 0);

    const VelmoEngine::CRemoteConfigValue banner = RemoteConfig().GetValue(ERemoteConfigKey::BannerAd);
    EXPECT_EQ(banner.IntValue, 1);
    EXPECT_EQ(banner.StringKey, "BannerAd");
    EXPECT_EQ(RemoteConfig().GetValue(ERemoteConfigKey::InterestAd).IntValue, 1);  // fetched
    EXPECT_EQ(m_log.Count("Firebase remote config key InterestAd not found"), 1u);

    // isEnabled is left at its default, so the 5 listed here is ignored and InterestAd keeps the
    // fetched 1. BannerAd drops back to its default 0 because the earlier asset has been replaced.
    auto disabled = std::make_unique<Pexora::CConfigRemote>();
    disabled->overrides = {{"InterestAd", ERemoteConfigKey::InterestAd, "5"}};
    Pexora::CConfigRemote::SetInstance(std::move(disabled));
    EXPECT_EQ(RemoteConfig().GetValue(ERemoteConfigKey::InterestAd).IntValue, 1);
    EXPECT_EQ(RemoteConfig().GetValue(ERemoteConfigKey::BannerAd).IntValue, 0);
    EXPECT_FALSE(TryFetch());
    // The count goes from 0 to 1: with the override disabled, the same kind of fetch raises the
    // event.
    EXPECT_EQ(fetchComplete, 1);
}

TEST_F(RemoteConfigPexoraTest, TheCrashReportsUserIdGoesToTheEngineLog)
{
    // Called without starting the services, so setting the id must not depend on Init.
    m_firebase.Crashlytics().SetUserId("3f2a-player");
    EXPECT_EQ(m_log.Count("Crash reports user id: 3f2a-player"), 1u);
}
}  // namespace
