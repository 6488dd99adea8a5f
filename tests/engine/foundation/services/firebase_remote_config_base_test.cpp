/*
 * Drives the remote config base class against a fake service, with time moved by hand in short
 * frames. Init hands the local defaults to the service, TryFetch waits for an answer up to a time
 * limit and activates one that comes in time, and GetValue answers from the activated values or
 * the defaults. The fixture installs the fake before a test starts any of this and counts the
 * three events in its own fields. The tests follow an answer through its outcomes: in time, too
 * late, failed, pending, thrown or activated twice.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/foundation/services/firebase_remote_config_base.h"
#include "tests/common/fake_remote_config_service.h"
#include "tests/common/log_capture.h"
#include "tests/common/task_steps.h"

namespace
{
using Platform::ERemoteFetchStatus;

enum class ETestKey : int32_t
{
    None = 0,
    Speed = 1,
    Switch = 2,
};

class CTestRemoteConfig : public VelmoEngine::CFirebaseRemoteConfigBase<ETestKey>
{
public:
    CTestRemoteConfig()
    {
        AddKey({ETestKey::Speed, "Speed", "100"});
        // The comma is part of the remote key and has to reach the service unchanged.
        AddKey({ETestKey::Switch, "Switch,", "0"});
    }
};

// The 1-second limit of TryFetch thus takes about ten steps to run out.
constexpr double kFrameSeconds = 0.1;

class FirebaseRemoteConfigBaseTest : public ::testing::Test
{
protected:
    FirebaseRemoteConfigBaseTest()
    {
        // Install gets the address of a member, so the destructor calls Reset in its body, before
        // m_service is destroyed.
        Platform::CServices::Install(&m_service);
        m_config.OnFetchComplete.AddListener(Counter(m_fetchComplete));
        m_config.OnDataActivated.AddListener(Counter(m_activated));
        m_config.OnNewDataActivated.AddListener(Counter(m_newActivated));
    }
    ~FirebaseRemoteConfigBaseTest() override { Platform::CServices::Reset(); }

    static VelmoEngine::CAction<> Counter(int& count)
    {
        // The counter's address serves as the key, which gives the three listeners different keys.
        // The lambda holds a reference, so the field must still exist whenever the event fires.
        return VelmoEngine::CAction<>::Keyed(&count, [&count] { ++count; });
    }
    void InstallDefaults()
    {
        ASSERT_TRUE(PexoraTest::StepUntilDone(m_world, m_config.Init(), kFrameSeconds));
    }

    Platform::CWorld m_world;
    PexoraTest::CFakeRemoteConfigService m_service;
    PexoraTest::CLogCapture m_log;
    CTestRemoteConfig m_config;
    int m_fetchComplete = 0;
    int m_activated = 0;
    int m_newActivated = 0;
};

TEST_F(FirebaseRemoteConfigBaseTest, DefaultsAnswerBeforeAnyFetchAndInitInstallsThemUnderTheirRemoteKeys)
{
    EXPECT_EQ(m_config.GetValue(ETestKey::Speed).IntValue, 100);
    EXPECT_EQ(m_config.GetValue(ETestKey::Switch).StringKey, "Switch,");
    InstallDefaults();
    const std::map<std::string, std::string> expected{{"Speed", "100"}, {"Switch,", "0"}};
    EXPECT_EQ(m_service.Defaults, expected);
    EXPECT_FALSE(m_config.LastFetchStatusDone().has_value());
    EXPECT_FALSE(m_config.LastDataActivationTime().has_value());
}

TEST_F(FirebaseRemoteConfigBaseTest, AnAnswerWithinTheLimitIsActivated)
{
    InstallDefaults();
    m_service.Remote = {{"Speed", "250"}};
    const Platform::CVoidTask fetch = m_config.TryFetch();
    ASSERT_TRUE(PexoraTest::StepUntilDone(m_world, fetch, kFrameSeconds));
    EXPECT_FALSE(fetch.Failed());

    // FloatValue takes the text as hundredths: 250 gives 2.5.
    EXPECT_FLOAT_EQ(m_config.GetValue(ETestKey::Speed).FloatValue, 2.5f);
    EXPECT_EQ(m_config.GetValue(ETestKey::Switch).StringValue, "0");  // not fetched: the service's default
    EXPECT_EQ(m_config.LastFetchStatusDone(), ERemoteFetchStatus::Success);
    // The activation time is the service's fetch time, not the moment of activation.
    EXPECT_EQ(m_config.LastDataActivationTime(), m_service.LastFetchTime());
    EXPECT_EQ(m_fetchComplete, 1);
    EXPECT_EQ(m_activated, 1);
    EXPECT_EQ(m_newActivated, 1);
}

TEST_F(FirebaseRemoteConfigBaseTest, AnAnswerAfterTheLimitIsNeverActivatedAndTheFetchTaskEndsAtTheLimit)
{
    InstallDefaults();
    m_service.Remote = {{"Speed", "250"}};
    // Holds the answer back until Answer is called below, so the limit ends the wait.
    m_service.AnswerAtOnce = false;
    const double start = m_world.Clock().UnscaledTime();
    const Platform::CVoidTask fetch = m_config.TryFetch();
    ASSERT_TRUE(PexoraTest::StepUntilDone(m_world, fetch, kFrameSeconds));
    EXPECT_FALSE(fetch.Failed());
    // The tolerance takes up the rounding from adding 0.1 again and again.
    EXPECT_GE(m_world.Clock().UnscaledTime() - start, 1.0 - 1e-9);

    while (m_world.Clock().UnscaledTime() - start < 1.2)
        m_world.Step(kFrameSeconds);
    m_service.Answer();
    // Another 2 seconds of frames give a late activation the time to show up.
    for (int frame = 0; frame < 20; ++frame)
        m_world.Step(kFrameSeconds);

    EXPECT_EQ(m_config.LastFetchStatusDone(), ERemoteFetchStatus::Success);  // the late fetch did end
    EXPECT_EQ(m_service.ActivateCalls, 0);
    EXPECT_EQ(m_config.GetValue(ETestKey::Speed).IntValue, 100);
    EXPECT_EQ(m_activated, 0);
}

TEST_F(FirebaseRemoteConfigBaseTest, FailedOrPendingFetchesKeepTheDefaultsAndOnlyAFailureIsLogged)
{
    InstallDefaults();
    m_service.Remote = {{"Speed", "250"}};
    // Neither status counts as complete: nothing is activated and OnFetchComplete stays silent,
    // yet the task itself ends without an error.
    for (ERemoteFetchStatus status : {ERemoteFetchStatus::Failure, ERemoteFetchStatus::Pending})
    {
        m_log.Clear();
        m_service.AnswerStatus = status;
        m_service.AnswerFailure = status == ERemoteFetchStatus::Failure
                                      ? Platform::ERemoteFetchFailure::Throttled
                                      : Platform::ERemoteFetchFailure::None;
        const Platform::CVoidTask fetch = m_config.TryFetch();
        ASSERT_TRUE(PexoraTest::StepUntilDone(m_world, fetch, kFrameSeconds));
        EXPECT_FALSE(fetch.Failed());
        EXPECT_EQ(m_config.LastFetchStatusDone(), status);
        EXPECT_EQ(m_log.Count("Firebase remote config fail: Throttled"),
                  status == ERemoteFetchStatus::Failure ? 1u : 0u);
    }
    EXPECT_EQ(m_service.ActivateCalls, 0);
    EXPECT_EQ(m_fetchComplete, 0);
    EXPECT_EQ(m_config.GetValue(ETestKey::Speed).IntValue, 100);
}

TEST_F(FirebaseRemoteConfigBaseTest, AFetchThatThrowsInTimeFailsTheTryFetchTask)
{
    m_service.AnswerAtOnce = false;
    const Platform::CVoidTask fetch = m_config.TryFetch();
    // One frame passes before the failure, well inside the limit, so the exception meets a
    // TryFetch that is still waiting.
    m_world.Step(kFrameSeconds);
    m_service.Fail(std::make_exception_ptr(std::runtime_error("offline")));
    ASSERT_TRUE(PexoraTest::StepUntilDone(m_world, fetch, kFrameSeconds));
    ASSERT_TRUE(fetch.Failed());
    // The task carries the original exception instead of turning it into a failed status.
    EXPECT_THROW(std::rethrow_exception(fetch.Error()), std::runtime_error);
    EXPECT_EQ(m_config.GetValue(ETestKey::Speed).IntValue, 100);
}

TEST_F(FirebaseRemoteConfigBaseTest, ASecondActivationOfTheSameFetchBringsNothingNew)
{
    InstallDefaults();
    m_service.Remote = {{"Speed", "7"}};
    ASSERT_TRUE(PexoraTest::StepUntilDone(m_world, m_config.TryFetch(), kFrameSeconds));
    // TryFetch has already activated this data, so OnDataActivated fires a second time but
    // OnNewDataActivated does not.
    ASSERT_TRUE(PexoraTest::StepUntilDone(m_world, m_config.ActivateFetchedData(), kFrameSeconds));
    EXPECT_EQ(m_activated, 2);
    EXPECT_EQ(m_newActivated, 1);
    EXPECT_EQ(m_config.GetValue(ETestKey::Speed).IntValue, 7);
}

TEST_F(FirebaseRemoteConfigBaseTest, AKeyAddedTwiceKeepsTheFirstAndAKeyWithoutValueAnswersEmpty)
{
    // The second default, 5, is dropped and logged; the first one, 100, stays.
    m_config.AddKey({ETestKey::Speed, "Speed", "5"});
    EXPECT_EQ(m_log.Count("Remote config key Speed is added twice"), 1u);
    EXPECT_EQ(m_config.GetValue(ETestKey::Speed).IntValue, 100);

    // None was not added in the constructor, so the answer is an empty value with 0 and no text,
    // and the log names the key by its number.
    const VelmoEngine::CRemoteConfigValue missing = m_config.GetValue(ETestKey::None);
    EXPECT_EQ(missing.IntValue, 0);
    EXPECT_EQ(missing.StringValue, "");
    EXPECT_EQ(m_log.Count("Remote config key 0 has no value"), 1u);
}

TEST_F(FirebaseRemoteConfigBaseTest, TheDebugSwitchLogsEveryParseAndFetchStep)
{
    // Set before the fetch starts, since the messages checked below are written while it runs.
    m_config.DebugLog = true;
    ASSERT_TRUE(PexoraTest::StepUntilDone(m_world, m_config.TryFetch(), kFrameSeconds));
    EXPECT_TRUE(m_log.Contains("Firebase cache expiration 43200"));
    EXPECT_TRUE(m_log.Contains("Firebase config fetch - Success"));
    EXPECT_TRUE(m_log.Contains("Firebase recieved "));
}
}  // namespace
