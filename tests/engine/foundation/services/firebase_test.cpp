/*
 * Runs CFirebase's start-up against a fake hosted app and a fake remote config service. Each test
 * steps the world until the Init task is done, then compares its result with the call counters on
 * the fakes. One test takes the path where the services are available, the other a failed
 * dependency check.
 */
#include <gtest/gtest.h>

#include "engine/foundation/services/firebase.h"
#include "tests/common/fake_hosted_services.h"
#include "tests/common/fake_remote_config_service.h"
#include "tests/common/log_capture.h"
#include "tests/common/task_steps.h"

namespace
{
enum class ETestKey : int32_t
{
    None = 0,
    Switch = 1,
};

class CTestRemoteConfig : public VelmoEngine::CFirebaseRemoteConfigBase<ETestKey>
{
public:
    CTestRemoteConfig() { AddKey({ETestKey::Switch, "Switch", "1"}); }
};

using CTestFirebase = VelmoEngine::CFirebase<CTestRemoteConfig, ETestKey>;

class FirebaseTest : public ::testing::Test
{
protected:
    FirebaseTest()
    {
        // This body runs after the members are built, so m_firebase already exists; the fakes are
        // in place before Init, not before its construction.
        Platform::CServices::Install(&m_app);
        Platform::CServices::Install(&m_remote);
    }
    // Runs before the members are destroyed, so both fakes are still alive at the reset.
    ~FirebaseTest() override { Platform::CServices::Reset(); }

    Platform::CWorld m_world;
    PexoraTest::CFakeHostedApp m_app;
    PexoraTest::CFakeRemoteConfigService m_remote;
    PexoraTest::CLogCapture m_log;
    CTestFirebase m_firebase{std::make_unique<CTestRemoteConfig>()};
};

TEST_F(FirebaseTest, AvailableServicesInstallTheDefaultsAndASecondInitAnswersTrueAtOnce)
{
    const Platform::CTask<bool> init = m_firebase.Init();
    ASSERT_TRUE(PexoraTest::StepUntilDone(m_world, init));
    EXPECT_TRUE(init.Result());
    EXPECT_TRUE(m_firebase.Inited());
    EXPECT_EQ(m_remote.SetDefaultsCalls, 1);
    EXPECT_EQ(m_remote.Defaults.at("Switch"), "1");

    const Platform::CTask<bool> again = m_firebase.Init();
    EXPECT_TRUE(again.IsDone());
    EXPECT_TRUE(again.Result());
    EXPECT_EQ(m_app.Checks, 1);
    EXPECT_EQ(m_remote.SetDefaultsCalls, 1);
}

TEST_F(FirebaseTest, AFailedDependencyCheckIsLoggedAndTheBuiltInDefaultsStillAnswer)
{
    m_app.Status = Platform::EDependencyStatus::UpdateRequired;
    const Platform::CTask<bool> init = m_firebase.Init();
    ASSERT_TRUE(PexoraTest::StepUntilDone(m_world, init));
    // A failed check is an ordinary false answer: the task itself ends without failing.
    EXPECT_FALSE(init.Failed());
    EXPECT_FALSE(init.Result());
    EXPECT_FALSE(m_firebase.Inited());
    EXPECT_EQ(m_log.Count("Could not resolve all Firebase dependencies: UpdateRequired"), 1u);
    EXPECT_EQ(m_remote.SetDefaultsCalls, 0);
    EXPECT_EQ(m_firebase.RemoteConfig().GetValue(ETestKey::Switch).IntValue, 1);
}
}  // namespace
