/*
 * These tests cover the check of the application key's form and the loading of the ad settings
 * from a JSON file. The file tests point the resource root at a temporary folder, write the
 * settings file there and load it, so the order is root, write, load. A usable file overrides the
 * defaults field by field, while a file with any bad value is dropped as a whole.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/ads/ad_sdk_settings.h"
#include "platform/files/resource_files.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_folder.h"

namespace
{
using Platform::EAdSdkAnswerMode;
using Platform::SAdSdkSettings;

TEST(AdSdkSettingsTest, AnApplicationKeyIsNineLowercaseHexadecimalCharacters)
{
    // The bad keys each break one rule: upper case, eight characters, ten characters, a letter
    // past f, or a leading space that still makes nine.
    const struct
    {
        const char* Key;
        bool Valid;
    } cases[] = {
        {"3f9a1c07e", true},   {"000000000", true},  {"3F9A1C07E", false}, {"3f9a1c07", false},
        {"3f9a1c07e0", false}, {"3f9a1c0g7", false}, {" 3f9a1c07", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Platform::IsValidAdApplicationKey(c.Key), c.Valid) << '"' << c.Key << '"';
}

TEST(AdSdkSettingsTest, TheShippedSettingsPlayAdsForThePlayer)
{
    const SAdSdkSettings settings = SAdSdkSettings::Load();
    EXPECT_EQ(settings.AnswerMode, EAdSdkAnswerMode::Player);
    EXPECT_GT(settings.AdSeconds, 0.0);
}

class AdSdkSettingsFileTest : public ::testing::Test
{
protected:
    AdSdkSettingsFileTest()
    {
        // An output stream creates a file but not its folder, so the folder has to be there before
        // the first write.
        std::filesystem::create_directories(m_root.Path() / "Settings");
        Platform::CResourceFiles::SetRoot(m_root.Path());
    }
    // The root is shared by the whole program, so it is reset for tests that read the shipped
    // settings.
    ~AdSdkSettingsFileTest() override { Platform::CResourceFiles::SetRoot({}); }

    void Write(const std::string& text) const
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // load. Opening it also truncates the file, so one test can write several times.
        std::ofstream(m_root.Path() / "Settings" / "AdSdk.json") << text;
    }

    PexoraTest::CTempFolder m_root;
};

TEST_F(AdSdkSettingsFileTest, TheFileSetsTheModeAndTimes)
{
    Write(R"({"AnswerMode": "Worker", "AdSeconds": 2.5, "WorkerDelaySeconds": 0.01})");
    const SAdSdkSettings settings = SAdSdkSettings::Load();
    EXPECT_EQ(settings.AnswerMode, EAdSdkAnswerMode::Worker);
    EXPECT_DOUBLE_EQ(settings.AdSeconds, 2.5);
    EXPECT_DOUBLE_EQ(settings.WorkerDelaySeconds, 0.01);
    // The file leaves this field out, so it keeps its default.
    EXPECT_DOUBLE_EQ(settings.BannerLoadSeconds, SAdSdkSettings{}.BannerLoadSeconds);
}

TEST_F(AdSdkSettingsFileTest, ABrokenFileKeepsEveryDefault)
{
    // The first text has a good time beside a bad mode, and the second a good mode beside a bad
    // time. In both the good value must be dropped too.
    const char* broken[] = {
        R"({"AnswerMode": "Sometimes", "AdSeconds": 2.5})",
        R"({"AnswerMode": "Instant", "AdSeconds": -1})",
        R"({"AnswerMode": "Instant", "AdSeconds": "long"})",
        "[1, 2]",
        "not json",
    };
    for (const char* text : broken)
    {
        Write(text);
        // A new capture for each text, so the count of one error belongs to a single load.
        PexoraTest::CLogCapture log;
        const SAdSdkSettings settings = SAdSdkSettings::Load();
        EXPECT_EQ(settings.AnswerMode, EAdSdkAnswerMode::Player) << text;
        EXPECT_DOUBLE_EQ(settings.AdSeconds, SAdSdkSettings{}.AdSeconds) << text;
        EXPECT_EQ(log.Lines(Platform::ELogLevel::Error).size(), 1u) << text;
    }
}
}  // namespace
