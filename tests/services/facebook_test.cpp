/*
 * Drives the CFacebook start, its retry after a failure and its pause callback, against the
 * desktop social service or a counting fake. The fake is installed in the process-wide CServices
 * registry, so the fixture resets that registry on both sides of each test. The device level is
 * global too and is put back afterwards.
 */
#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/object/world.h"
#include "platform/services/instant_social_service.h"
#include "platform/services/services.h"
#include "services/facebook.h"
#include "tests/common/fake_hosted_services.h"
#include "tests/common/log_capture.h"

namespace
{
using Pexora::CFacebook;

class FacebookTest : public ::testing::Test
{
protected:
    FacebookTest() { Platform::CServices::Reset(); }
    ~FacebookTest() override
    {
        Platform::CDevice::Get().Reset();
        Platform::CServices::Reset();
    }

    Platform::CWorld m_world;
    PexoraTest::CLogCapture m_log;
    CFacebook m_facebook;
};

TEST_F(FacebookTest, OnTheDesktopTheSdkStartsAtOnceAndEveryResumeReportsAnActivation)
{
    ASSERT_EQ(Platform::CDevice::Get().ApiLevel(), 0);
    m_facebook.Init();
    EXPECT_TRUE(m_facebook.IsInitialized());
    EXPECT_TRUE(Platform::CServices::InstantSocial().IsInitialized());
    EXPECT_EQ(Platform::CServices::InstantSocial().Activations(), 1);
    m_facebook.Init();
    EXPECT_EQ(Platform::CServices::InstantSocial().Activations(), 2);
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(FacebookTest, AndroidSixAndOlderNeverTouchTheSdk)
{
    PexoraTest::CFakeSocialService social;
    Platform::CServices::Install(&social);
    // Each level gets a fresh CFacebook while the fake's counters add up over the loop. Levels 21
    // and 23 add nothing yet still report initialized.
    for (int level : {21, 23, 24})
    {
        Platform::CDevice::Get().SetApiLevel(level);
        CFacebook facebook;
        facebook.Init();
        EXPECT_TRUE(facebook.IsInitialized()) << level;
    }
    EXPECT_EQ(social.InitCalls, 1);  // level 24 only
    EXPECT_EQ(social.Activations, 1);
}

TEST_F(FacebookTest, AFailedStartIsLoggedAndTriedAgainOnTheNextInit)
{
    PexoraTest::CFakeSocialService social;
    social.InitSucceeds = false;
    Platform::CServices::Install(&social);
    m_facebook.Init();
    EXPECT_FALSE(m_facebook.IsInitialized());
    EXPECT_TRUE(m_facebook.InitializationFailed());
    EXPECT_EQ(m_log.Count("Failed to Initialize the Facebook SDK"), 1u);
    EXPECT_EQ(social.Activations, 0);

    // The same object is used again, so InitCalls reaches 2 with the failed attempt counted, while
    // the activation waits for a success.
    social.InitSucceeds = true;
    m_facebook.Init();
    EXPECT_EQ(social.InitCalls, 2);
    EXPECT_TRUE(m_facebook.IsInitialized());
    EXPECT_EQ(social.Activations, 1);
}

TEST_F(FacebookTest, TheGameStandsStillWhileTheSdkCoversIt)
{
    PexoraTest::CFakeSocialService social;
    Platform::CServices::Install(&social);
    m_facebook.Init();
    // Init must have set this callback; the assertion ends the test before an empty one is called.
    ASSERT_TRUE(social.OnGameShown);
    social.OnGameShown(false);
    EXPECT_EQ(m_world.Clock().TimeScale(), 0.0);
    social.OnGameShown(true);
    EXPECT_EQ(m_world.Clock().TimeScale(), 1.0);
}
}  // namespace
