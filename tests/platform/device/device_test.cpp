/*
 * Checks what a device reports about its machine, how overrides and Reset change that, which
 * addresses it opens, and how it moves to the background. A device starts headless, and then
 * OpenUrl only records an accepted address. The launch tests turn headless off and name a script
 * as the opener, which leaves its arguments in a file for the test to read.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/common/log_capture.h"
#include "tests/common/temp_folder.h"

namespace
{
using Platform::CDevice;
using Platform::EOpenUrlResult;

// Stands in for the process environment, so the language results do not depend on the machine that
// runs the tests.
std::optional<std::string> CzechEnvironment(const char* name)
{
    if (std::string_view(name) == "LANG")
        return "cs_CZ.UTF-8";
    return std::nullopt;
}

TEST(DeviceTest, ReadsTheMachineAndResetsOverrides)
{
    CDevice device(CzechEnvironment);
    EXPECT_EQ(device.DefaultLocale()->Language, "cs");
    EXPECT_EQ(device.SystemLanguage().Name, "Czech");
    EXPECT_GT(device.SystemMemoryMb(), 0);
    EXPECT_EQ(device.ScreenDpi(), CDevice::kDefaultScreenDpi);
    EXPECT_EQ(device.ApiLevel(), 0);
    EXPECT_EQ(device.InstallerId(), "");
    EXPECT_TRUE(device.Headless());

    device.SetDefaultLocale(Platform::SLocale{"sk"});
    device.SetSystemMemoryMb(1800);
    device.SetScreenDpi(320.0f);
    device.SetApiLevel(23);
    device.SetInstallerId("store.installer.id");
    device.SetNetworkReachability(Platform::ENetworkReachability::NotReachable);
    EXPECT_EQ(device.SystemLanguage().Language, Platform::ESystemLanguage::Slovak);
    EXPECT_EQ(device.SystemMemoryMb(), 1800);
    EXPECT_EQ(device.ScreenDpi(), 320.0f);
    EXPECT_EQ(device.ApiLevel(), 23);
    EXPECT_EQ(device.InstallerId(), "store.installer.id");

    // Reset drops the overrides but keeps the environment lookup, so the language goes back from
    // sk to cs.
    device.Reset();
    EXPECT_EQ(device.DefaultLocale()->Language, "cs");
    EXPECT_EQ(device.ScreenDpi(), CDevice::kDefaultScreenDpi);
    EXPECT_EQ(device.ApiLevel(), 0);
    EXPECT_EQ(device.InstallerId(), "");
    EXPECT_EQ(device.NetworkReachability(), Platform::ENetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(DeviceTest, OnlyWebAddressesAreOpened)
{
    const struct
    {
        const char* Url;
        bool Web;
    } cases[] = {
        {"https://example.com/store?id=1", true},
        {"HTTP://example.com", true},
        {"http://127.0.0.1:8080/", true},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"--help", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"", false},
    };
    CDevice device;
    // The capture has to exist before the first OpenUrl call, because the refusals are counted at
    // the end.
    PexoraTest::CLogCapture log;
    for (const auto& c : cases)
    {
        EXPECT_EQ(Platform::IsWebUrl(c.Url), c.Web) << c.Url;
        EXPECT_EQ(device.OpenUrl(c.Url), c.Web ? EOpenUrlResult::Recorded : EOpenUrlResult::Rejected)
            << c.Url;
    }
    // Accepted addresses are kept in call order and exactly as given, including the upper-case
    // scheme.
    EXPECT_EQ(device.RecordedUrls(),
              (std::vector<std::string>{"https://example.com/store?id=1", "HTTP://example.com",
                                        "http://127.0.0.1:8080/"}));
    // Nine of the twelve cases are refused, with one log line for each.
    EXPECT_EQ(log.Count("Refused to open"), 9u);
}

// A stand-in opener that writes the arguments it got, one per line, so the test sees what a real one would.
class LaunchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_opener = m_dir.Path() / "opener.sh";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it is run. The script writes to a temporary name and then renames it, so a
        // waiting reader never sees half of the arguments.
        std::ofstream(m_opener)
            << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
               "mv \"$0.args.tmp\" \"$0.args\"\n";
        // A newly written file is not executable, and without this the opener could not be
        // started.
        std::filesystem::permissions(m_opener, std::filesystem::perms::owner_all);
    }

    // The opener runs detached, so its output is awaited (bounded) rather than assumed.
    std::string ArgumentsSeen() const
    {
        const std::filesystem::path args = m_opener.string() + ".args";
        // Waits at most 500 * 10 ms, about 5 seconds. If the file never appears, the result is an
        // empty string and the caller's comparison fails.
        for (int attempt = 0; attempt < 500 && !std::filesystem::exists(args); ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(args);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    PexoraTest::CTempFolder m_dir;
    std::filesystem::path m_opener;
};

TEST_F(LaunchTest, PassesTheUrlAsOneArgumentWithoutAShell)
{
    CDevice device;
    device.SetHeadless(false);
    device.SetUrlOpener(m_opener.string());
    // A shell would expand or split at these characters. One unchanged line in the output shows
    // that the address arrived as a single argument.
    const std::string url = "https://example.com/?q=$(id);x=`id`&y='1'|cat";
    EXPECT_EQ(device.OpenUrl(url), EOpenUrlResult::Launched);
    EXPECT_EQ(ArgumentsSeen(), url + "\n");
    // A launched address is not recorded as well.
    EXPECT_TRUE(device.RecordedUrls().empty());
}

TEST_F(LaunchTest, MissingOpenerFails)
{
    PexoraTest::CLogCapture log;
    CDevice device;
    device.SetHeadless(false);
    device.SetUrlOpener((m_dir.Path() / "no-such-opener").string());
    EXPECT_EQ(device.OpenUrl("https://example.com"), EOpenUrlResult::Failed);
    EXPECT_TRUE(log.Contains("Could not start"));
}

TEST(DeviceTest, MoveToBackgroundRunsTheHookOrCounts)
{
    CDevice device;
    // With no hook set the request is only counted; with one, it is counted and the hook runs,
    // which is why the count reaches 2 below.
    device.MoveToBackground();
    EXPECT_EQ(device.BackgroundRequests(), 1);

    int minimised = 0;
    device.SetMoveToBackgroundHook([&] { ++minimised; });
    device.MoveToBackground();
    EXPECT_EQ(minimised, 1);
    EXPECT_EQ(device.BackgroundRequests(), 2);

    // Reset also removes the hook, so the next request leaves minimised at 1.
    device.Reset();
    device.MoveToBackground();
    EXPECT_EQ(minimised, 1);
}
}  // namespace
