/*
 * Checks a config service that reads its values from a local JSON file in two steps: a fetch loads
 * them and an activation makes them readable. The fixture sets defaults first, and the tests then
 * write a file, fetch, activate and read values back as text. A failed fetch has to leave the
 * values of the last activation in place.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/object/world.h"
#include "platform/services/local_remote_config_service.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_storage.h"

namespace
{
using Platform::CLocalRemoteConfigService;
using Platform::ERemoteFetchStatus;

class LocalRemoteConfigServiceTest : public ::testing::Test
{
protected:
    LocalRemoteConfigServiceTest() { m_service.SetDefaults({{"Speed", "100"}, {"Switch", "0"}}); }

    void WriteFile(const std::string& text)
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a following Fetch. Opening it also empties the file of earlier text.
        std::ofstream(m_storage.Root() / CLocalRemoteConfigService::kFileName) << text;
    }
    bool Activate() { return m_service.Activate().Result(); }

    // Members are built in this order and destroyed in reverse, so the storage and the log capture
    // exist for the service's whole life.
    PexoraTest::CTempStorage m_storage;
    PexoraTest::CLogCapture m_log;
    CLocalRemoteConfigService m_service;
};

TEST_F(LocalRemoteConfigServiceTest, FetchedValuesCountOnlyOnceActivatedAndReadAsText)
{
    WriteFile(R"({"Speed": 250, "Switch": true, "Rate": 0.5, "Name": "fast", "List": [1]})");
    EXPECT_TRUE(m_service.Fetch(0.0).IsDone());
    EXPECT_EQ(m_service.LastFetchStatus(), ERemoteFetchStatus::Success);
    // The file already says 250, but without an activation the default still answers.
    EXPECT_EQ(m_service.GetString("Speed"), "100");

    EXPECT_TRUE(Activate());
    EXPECT_EQ(m_service.GetString("Speed"), "250");
    EXPECT_EQ(m_service.GetString("Switch"), "true");
    EXPECT_EQ(m_service.GetString("Rate"), "0.5");
    EXPECT_EQ(m_service.GetString("Name"), "fast");
    EXPECT_EQ(m_service.GetString("List"), "");
    EXPECT_EQ(m_service.GetString("Unknown"), "");
    EXPECT_EQ(m_log.Count("the value of List is not a text, number or bool"), 1u);
    EXPECT_FALSE(Activate());  // nothing new since
}

TEST_F(LocalRemoteConfigServiceTest, WithoutAFileAFetchSucceedsWithNothingButTheDefaults)
{
    m_service.Fetch(0.0);
    EXPECT_EQ(m_service.LastFetchStatus(), ERemoteFetchStatus::Success);
    Activate();
    EXPECT_EQ(m_service.GetString("Speed"), "100");
}

TEST_F(LocalRemoteConfigServiceTest, ChosenFailuresAndBrokenFilesFailTheFetchAndKeepTheActiveValues)
{
    WriteFile(R"({"Speed": "7"})");
    m_service.Fetch(0.0);
    Activate();

    m_service.SetFailure(Platform::ERemoteFetchFailure::Throttled);
    m_service.Fetch(0.0);
    EXPECT_EQ(m_service.LastFetchStatus(), ERemoteFetchStatus::Failure);
    EXPECT_EQ(m_service.LastFetchFailure(), Platform::ERemoteFetchFailure::Throttled);

    m_service.SetFailure(Platform::ERemoteFetchFailure::None);
    // The first text is valid JSON of the wrong kind, the second is cut off. Both end in the same
    // error and the same message, hence the count of 2 below.
    for (const char* broken : {"[1, 2]", "{\"Speed\": "})
    {
        WriteFile(broken);
        m_service.Fetch(0.0);
        EXPECT_EQ(m_service.LastFetchFailure(), Platform::ERemoteFetchFailure::Error) << broken;
        EXPECT_FALSE(Activate());
        EXPECT_EQ(m_service.GetString("Speed"), "7");
    }
    EXPECT_EQ(m_log.Count("is not a JSON object"), 2u);
}

TEST_F(LocalRemoteConfigServiceTest, ALateAnswerComesAfterItsDelayOnTheWorldsRealTimeClock)
{
    Platform::CWorld world;
    world.Clock().SetTimeScale(0.0);  // real time, not game time
    const std::filesystem::path file = m_storage.Root() / "Elsewhere.json";
    std::ofstream(file) << R"({"Speed": "9"})";
    m_service.SetFile(file);
    m_service.SetAnswerDelay(1.2);

    const Platform::CVoidTask fetch = m_service.Fetch(0.0);
    // Eleven frames make 1.1 s, short of the 1.2 s delay. Two more follow instead of one, because
    // twelve additions of 0.1 need not reach 1.2 exactly in floating point.
    for (int frame = 0; frame < 11; ++frame)
        world.Step(0.1);
    EXPECT_FALSE(fetch.IsDone());
    EXPECT_EQ(m_service.LastFetchStatus(), ERemoteFetchStatus::None);
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_TRUE(fetch.IsDone());
    Activate();
    EXPECT_EQ(m_service.GetString("Speed"), "9");
}
}  // namespace
