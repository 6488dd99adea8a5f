/*
 * Runs the real analytics calls into the desktop file service and compares the JSON lines it
 * writes. A world stands for one run of the game: the first use in a run puts four start-up lines
 * ahead of whatever was asked for, and EventLines cuts those off. Each test has its own temporary
 * data folder, so line counts start from nothing. The later tests cover state kept per run: the
 * first-ad names and the installer decision.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/object/world.h"
#include "platform/services/file_analytics_service.h"
#include "platform/services/services.h"
#include "services/analytics.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_storage.h"

namespace
{
using Pexora::CAnalytics;

constexpr int kSystemMemoryMb = 3072;

// Analytics into the desktop file in a temporary data folder; each test is a new run.
class AnalyticsTest : public ::testing::Test
{
protected:
    // The folder and the world already exist here, as members are made before the constructor
    // body. The services and the memory size have to be set before the first analytics call, which
    // writes the start-up lines.
    AnalyticsTest()
    {
        Platform::CServices::Reset();
        Platform::CDevice::Get().SetSystemMemoryMb(kSystemMemoryMb);
    }
    ~AnalyticsTest() override
    {
        Platform::CDevice::Get().Reset();
        Platform::CServices::Reset();
    }

    // Reads the whole file anew on each call, so it shows what has been written so far. A file
    // that cannot be opened gives an empty list.
    static std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        std::ifstream in(Platform::CFileAnalyticsService::FilePath());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The lines written after the run's start-up lines.
    static std::vector<std::string> EventLines()
    {
        std::vector<std::string> lines = Lines();
        // The count is capped at the number of lines, so a file with fewer than four gives an
        // empty list instead of an erase past the end.
        lines.erase(lines.begin(), lines.begin() + std::min<size_t>(lines.size(), kStartUpLines));
        return lines;
    }

    // The user id, Seed, Level and SystemMemory lines; the test of the first use spells them out.
    static constexpr size_t kStartUpLines = 4;

    PexoraTest::CTempStorage m_storage;
    // Held by pointer so that a test can end the run and begin another. Being declared after the
    // folder, the world is destroyed before it.
    std::unique_ptr<Platform::CWorld> m_world = std::make_unique<Platform::CWorld>();
};

// The event that sets things off comes last: the properties are written before it, with an empty
// id and zeros because no player data has been given.
TEST_F(AnalyticsTest, TheFirstUseSetsTheUserIdSeedLevelAndSystemMemory)
{
    CAnalytics::RateUs();
    const std::vector<std::string> expected{
        R"({"userId":""})",
        R"({"userProperty":"Seed","value":"0"})",
        R"({"userProperty":"Level","value":"0"})",
        R"({"userProperty":"SystemMemory","value":"3072"})",
        R"({"event":"RateUs"})",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(AnalyticsTest, ThePlayersIdSeedAndLevelAreRecorded)
{
    // This is the first use in the run, so the four lines with default values go out before it.
    // EventLines drops those, and the three values set here remain.
    CAnalytics::SetUserPropertyId("5f0c-11aa");
    CAnalytics::SetUserPropertySeed(912);
    CAnalytics::SetUserPropertyLevel(7);
    const std::vector<std::string> expected{
        R"({"userId":"5f0c-11aa"})",
        R"({"userProperty":"Seed","value":"912"})",
        R"({"userProperty":"Level","value":"7"})",
    };
    EXPECT_EQ(EventLines(), expected);
}

TEST_F(AnalyticsTest, EveryEventGoesOutWithItsNameAndParametersInOrder)
{
    // Pairs one call with the exact line it must add, so names, parameter order and quoting are
    // all fixed. Most numbers go out as text, like "12", but the wheel's Multiplier and the
    // treasure hunt's Info are bare numbers. Flags are written as "True" and "False", and the
    // tutorial step carries its number after the name, as in MergeUnit_6.
    struct SCase
    {
        std::function<void()> Send;
        const char* Line;
    };
    const SCase cases[] = {
        {[] { CAnalytics::CompleteLevel(Pexora::EBattleResult::Victory, 0.75f); },
         R"({"event":"CompleteLevel","parameters":{"LevelResult":"Victory","LevelCompleteness":"0.75"}})"},
        {[] { CAnalytics::CompleteLevelWin(12); },
         R"({"event":"CompleteLevelWin","parameters":{"Info":"12"}})"},
        {[] { CAnalytics::CompleteLevelFail(4); },
         R"({"event":"CompleteLevelFail","parameters":{"Info":"4"}})"},
        {[] { CAnalytics::Merge(Pexora::EUnit::Melee_02); },
         R"({"event":"MergeUnit","parameters":{"Unit":"Melee_02"}})"},
        {[] { CAnalytics::BuyUnit(Pexora::EUnit::Melee_01, true); },
         R"({"event":"BuyUnit","parameters":{"Unit":"Melee_01","Ad":"True"}})"},
        {[] { CAnalytics::Inventory(Pexora::EUnit::Melee_03); },
         R"({"event":"Inventory","parameters":{"Unit":"Melee_03"}})"},
        {[] { CAnalytics::ArenaWheel(3, false); },
         R"({"event":"ArenaWheel","parameters":{"Multiplier":3,"Ad":"False"}})"},
        {[] { CAnalytics::OfflineEarnings(true); },
         R"({"event":"OfflineEarnings","parameters":{"Ad":"True"}})"},
        {[] { CAnalytics::Share(Pexora::EArena::Sewer); },
         R"({"event":"ShareNewLocation","parameters":{"Info":"Sewer"}})"},
        {[] { CAnalytics::ProgressTutorial(Pexora::ETutorialState::MergeUnit); },
         R"({"event":"Tutorial","parameters":{"Info":"MergeUnit_6"}})"},
        {[] { CAnalytics::RateUs(); }, R"({"event":"RateUs"})"},
        {[] { CAnalytics::TakeExtraFreeUnits(true, false); },
         R"({"event":"TakeExtraFreeUnits","parameters":{"Info":"True","Ad":"False"}})"},
        {[] { CAnalytics::RandomAntForFree(false); },
         R"({"event":"RandomAntForFree","parameters":{"Ad":"False"}})"},
        {[] { CAnalytics::BonusReward(true); }, R"({"event":"BonusReward","parameters":{"Info":"True"}})"},
        {[] { CAnalytics::SupportPack(false, true); },
         R"({"event":"SupportPack","parameters":{"Info":"False","Ad":"True"}})"},
        {[] { CAnalytics::BuyShopItem(Pexora::EShopItem::SmallCoinsPack); },
         R"({"event":"BuyShopItem","parameters":{"Info":"SmallCoinsPack"}})"},
        {[] { CAnalytics::InAppUpdate(2); }, R"({"event":"InAppUpdate","parameters":{"Info":"2"}})"},
        {[] { CAnalytics::Upgrade(Pexora::EUpgrade::LevelReward, 5); },
         R"({"event":"BuyUpgrade","parameters":{"Upgrade":"LevelReward","Info":"5"}})"},
        {[] { CAnalytics::DailyChallengeFinished(Pexora::EDailyChallenge::WatchAds); },
         R"({"event":"DailyChallengeComplete","parameters":{"Info":"WatchAds"}})"},
        {[] { CAnalytics::DailyChallengeClaimed(Pexora::EDailyChallenge::WatchAds); },
         R"({"event":"DailyChallengeClaim","parameters":{"Info":"WatchAds"}})"},
        {[] { CAnalytics::DailyChallengeDoubleClaimed(Pexora::EDailyChallenge::WatchAds); },
         R"({"event":"DailyChallengeDoubleClaim","parameters":{"Info":"WatchAds"}})"},
        {[] { CAnalytics::DailyReward(true, Pexora::EDailyReward::Day3); },
         R"({"event":"DailyRewardClaim","parameters":{"Ad":"True","Info":"Day3"}})"},
        {[] { CAnalytics::TreasureHunt(false, 3); },
         R"({"event":"TreasureHuntRewardClaim","parameters":{"Ad":"False","Info":3}})"},
        {[] { CAnalytics::FinishRewardedAd(Pexora::EAdSourceRewarded::ArenaWheel); },
         R"({"event":"FinishRewardedAd","parameters":{"AdSource":"ArenaWheel"}})"},
        {[] { CAnalytics::FinishInterestAd(Pexora::EAdSourceInterest::NotReadyRewarded); },
         R"({"event":"FinishInterestAd","parameters":{"AdSource":"NotReadyRewarded"}})"},
        {[] { CAnalytics::FailedRewardedAd(Pexora::EAdSourceRewarded::TreasureHunt, "Ads.NotReady"); },
         R"({"event":"FailedRewardedAd","parameters":{"AdSource":"TreasureHunt","Info":"Ads.NotReady"}})"},
        {[] { CAnalytics::FailedInterestAd(Pexora::EAdSourceInterest::LoseBattle, "Ads.Closed"); },
         R"({"event":"FailedInterestAd","parameters":{"AdSource":"LoseBattle","Info":"Ads.Closed"}})"},
    };
    CAnalytics::SetUserPropertySystemMemory();  // the run's start-up, out of the way
    for (const SCase& c : cases)
    {
        // Counting before and after catches a call that writes two lines or none, which looking at
        // the last line alone would miss.
        const size_t before = Lines().size();
        c.Send();
        const std::vector<std::string> lines = Lines();
        ASSERT_EQ(lines.size(), before + 1) << c.Line;
        EXPECT_EQ(lines.back(), c.Line);
    }
}

// Rewarded and interstitial ads each have a first report of their own, so in the first run 5 and
// 2147483647 get the First names while 50 and 10 get the plain ones. The new world starts afresh,
// and 15 is a first again.
TEST_F(AnalyticsTest, TheFirstAdReadyReportOfEachKindInARunHasItsOwnName)
{
    CAnalytics::ReadyRewardedAd(5);
    CAnalytics::ReadyRewardedAd(50);
    CAnalytics::ReadyInterestAd(2147483647);
    CAnalytics::ReadyInterestAd(10);
    // The old world goes before the new one is made. Assigning directly would build the second
    // while the first was still alive.
    m_world.reset();
    m_world = std::make_unique<Platform::CWorld>();  // a new run
    CAnalytics::ReadyRewardedAd(15);

    std::vector<std::string> lines = Lines();
    // Keeps the event lines alone. Cutting a fixed number of lines from the front would not do
    // here, since the test spans two runs in one file.
    std::erase_if(lines, [](const std::string& line) { return line.find("\"event\"") == std::string::npos; });
    const std::vector<std::string> expected{
        R"({"event":"ReadyFirstRewardedAd","parameters":{"Info":"5"}})",
        R"({"event":"ReadyRewardedAd","parameters":{"Info":"50"}})",
        R"({"event":"ReadyFirstInterestAd","parameters":{"Info":"2147483647"}})",
        R"({"event":"ReadyInterestAd","parameters":{"Info":"10"}})",
        R"({"event":"ReadyFirstRewardedAd","parameters":{"Info":"15"}})",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(AnalyticsTest, AnotherStoresInstallationSendsNoEventsButStillSetsTheUserProperties)
{
    // Set before the first analytics call of the run, as that is when the installer is judged.
    // Both events below are then dropped, while the Level property still reaches the file.
    Platform::CDevice::Get().SetInstallerId("com.other.store.app");
    CAnalytics::CompleteLevel(Pexora::EBattleResult::Defeat, 0.5f);
    CAnalytics::ReadyRewardedAd(5);
    CAnalytics::SetUserPropertyLevel(2);
    const std::vector<std::string> expected{R"({"userProperty":"Level","value":"2"})"};
    EXPECT_EQ(EventLines(), expected);

    // Decided once per run: the rewarded report after a dropped one is no longer the first.
    Platform::CDevice::Get().SetInstallerId("");
    CAnalytics::ReadyRewardedAd(10);
    // The one line is still the Level property: the report of 10 was dropped too, so the new
    // installer id has no effect within this run.
    EXPECT_EQ(EventLines().size(), 1u);
}

TEST_F(AnalyticsTest, EveryLineThatCannotBeWrittenIsReported)
{
    // With a folder at the file's path, opening it for writing fails each time. RateUs is the
    // first use, so four start-up lines and its own event fail, giving 5 log entries; one failure
    // does not stop the lines after it from being tried.
    std::filesystem::create_directory(Platform::CFileAnalyticsService::FilePath());  // a folder in the way
    PexoraTest::CLogCapture log;
    CAnalytics::RateUs();
    EXPECT_EQ(log.Count("Analytics - could not write"), kStartUpLines + 1);
}
}  // namespace
