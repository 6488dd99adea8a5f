/*
 * Checks how analytics events are passed on to providers and when they are held back. MakeBridge
 * gives a bridge two recording providers that append to the fixture's m_calls, so its contents
 * show who got which event and in what order. An event needs a name and, if the caller asks for
 * the check, an installer id that matches the setting. That id and the resources root belong to
 * the whole process, so the fixture resets both after each test. The last test covers the
 * conversion of values into Firebase parameters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/foundation/services/analytics_bridge.h"
#include "engine/foundation/services/analytics_provider_firebase.h"
#include "platform/device/device.h"
#include "platform/files/resource_files.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_folder.h"

namespace
{
using VelmoEngine::CAnalyticsBridge;
using VelmoEngine::CAnalyticsEventData;

// Records what reaches it, tagged with its name.
class CRecordingProvider final : public VelmoEngine::IAnalyticsProvider
{
public:
    CRecordingProvider(std::string tag, std::vector<std::string>& calls)
        : m_tag(std::move(tag)), m_calls(calls)
    {
    }
    // Adds one text per call, such as first:RateUs:0; the number counts the parameters, and null
    // data counts as 0.
    void SendData(std::string_view pEventName, const CAnalyticsEventData* pEventData) override
    {
        m_calls.push_back(m_tag + ":" + std::string(pEventName) + ":" +
                          std::to_string(pEventData != nullptr ? pEventData->size() : 0));
    }

private:
    std::string m_tag;
    // Refers to the fixture's list, which has to outlive the providers; the bridges are locals of
    // the test bodies and go first.
    std::vector<std::string>& m_calls;
};

class AnalyticsBridgeTest : public ::testing::Test
{
protected:
    ~AnalyticsBridgeTest() override
    {
        Platform::CDevice::Get().Reset();
        Platform::CResourceFiles::SetRoot({});
    }

    CAnalyticsBridge MakeBridge()
    {
        std::vector<std::unique_ptr<VelmoEngine::IAnalyticsProvider>> providers;
        // The order of these two additions is the order the tests expect in m_calls.
        providers.push_back(std::make_unique<CRecordingProvider>("first", m_calls));
        providers.push_back(std::make_unique<CRecordingProvider>("second", m_calls));
        CAnalyticsBridge bridge;
        bridge.Init(std::move(providers));
        return bridge;
    }

    std::vector<std::string> m_calls;
    PexoraTest::CLogCapture m_log;
};

TEST_F(AnalyticsBridgeTest, TheExpectedInstallationSendsToEveryProviderInOrder)
{
    CAnalyticsBridge bridge = MakeBridge();  // this build's setting expects the desktop's empty installer id
    ASSERT_TRUE(bridge.IsUserValid());
    const CAnalyticsEventData data{{"Info", std::string("12")}};
    bridge.SendData("CompleteLevelWin", &data, true);
    bridge.SendData("RateUs", nullptr, true);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first:CompleteLevelWin:1", "second:CompleteLevelWin:1",
                                                 "first:RateUs:0", "second:RateUs:0"}));
}

TEST_F(AnalyticsBridgeTest, AnEventWithoutANameIsDroppedWithAnError)
{
    CAnalyticsBridge bridge = MakeBridge();
    bridge.SendData("", nullptr, true);
    EXPECT_TRUE(m_calls.empty());
    // Logged once by the bridge, not once for each provider.
    EXPECT_EQ(m_log.Count("Analytics - Invalid event name"), 1u);
}

TEST_F(AnalyticsBridgeTest, AnotherStoresInstallationSendsNothingAndLogsNothingUnlessUnchecked)
{
    Platform::CDevice::Get().SetInstallerId("com.other.installer");
    CAnalyticsBridge bridge = MakeBridge();
    EXPECT_FALSE(bridge.IsUserValid());
    bridge.SendData("CompleteLevel", nullptr, true);
    // Also nameless, yet no error appears: the installer check comes before the name check.
    bridge.SendData("", nullptr, true);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_TRUE(m_log.Lines().empty());

    // Passing false skips the installer check, so the same bridge now sends.
    bridge.SendData("custom", nullptr, false);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first:custom:0", "second:custom:0"}));
}

TEST_F(AnalyticsBridgeTest, TheInstallerCheckComparesWithTheSettingAndFailsClosedWithoutIt)
{
    PexoraTest::CTempFolder resources;
    std::filesystem::create_directories(resources.Path() / "Settings");
    // From here the setting comes from the temporary folder. It is read anew for each check, so
    // rewriting the file changes the answer.
    Platform::CResourceFiles::SetRoot(resources.Path());
    const auto writeSetting = [&](const std::string& text)
    { std::ofstream(resources.Path() / "Settings" / "Analytics.json") << text; };

    Platform::CDevice::Get().SetInstallerId("store.installer.id1");
    writeSetting(R"({"ExpectedInstallerId": "store.installer.id1"})");
    EXPECT_TRUE(CAnalyticsBridge::IsValidAndroid());
    writeSetting(R"({"ExpectedInstallerId": "store.installer.id2"})");
    EXPECT_FALSE(CAnalyticsBridge::IsValidAndroid());
    EXPECT_TRUE(m_log.Lines().empty());

    // Unparseable text, a number in place of text and a missing field end alike: not valid, with
    // one error.
    for (const char* broken : {"not json", R"({"ExpectedInstallerId": 5})", "{}"})
    {
        m_log.Clear();
        writeSetting(broken);
        EXPECT_FALSE(CAnalyticsBridge::IsValidAndroid()) << broken;
        EXPECT_EQ(m_log.Count("Analytics - setting Settings/Analytics has no text ExpectedInstallerId"), 1u);
    }
}

TEST(AnalyticsProviderFirebaseTest, IntegersStayIntegersAndEverythingElseBecomesText)
{
    using VelmoEngine::CAnalyticsProviderFirebase;
    using Value = decltype(Platform::SAnalyticsParameter::Value);
    // Only int32_t keeps its type. A bool must not slip through as 1 or 0 but becomes True or
    // False, and 1.0f is written without a fraction as 1.
    const std::pair<VelmoEngine::CAnalyticsValue, Value> cases[] = {
        {int32_t{3}, int32_t{3}},      {true, std::string("True")},
        {false, std::string("False")}, {0.75f, std::string("0.75")},
        {1.0f, std::string("1")},      {std::string("Victory"), std::string("Victory")},
    };
    for (const auto& [given, sent] : cases)
    {
        const Platform::SAnalyticsParameter parameter =
            CAnalyticsProviderFirebase::ToParameter("Info", given);
        EXPECT_EQ(parameter.Name, "Info");
        EXPECT_EQ(parameter.Value, sent);
    }
}
}  // namespace
