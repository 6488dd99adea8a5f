#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/application.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/root/game_controller.h"
#include "platform/core/quit_request.h"
#include "platform/object/component.h"
#include "tests/app/autoplay_run.h"
#include "tests/app/scratch_folder.h"

namespace
{
using namespace Pexora;

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers a battle takes some forty times as long: every seed still plays its start-up and
// first levels, where the double switch did its harm, and the optimised build plays the whole runs.
constexpr int kBattles = 12;
constexpr int kBattlesAfterASave = 8;
#else
constexpr int kBattles = 150;
constexpr int kBattlesAfterASave = 30;
#endif
constexpr uint32_t kSeedsPerCase = 4;

using PexoraTest::RunAutoplay;
using PexoraTest::SAutoplayRun;

// Four seeds per case, so that ctest runs the groups side by side.
class AutoplayRunsTest : public ::testing::TestWithParam<uint32_t>
{
};

TEST_P(AutoplayRunsTest, EverySeedPlaysItsBattlesFromANewPlayerToTheEnd)
{
    for (uint32_t seed = GetParam() * kSeedsPerCase + 1; seed <= (GetParam() + 1) * kSeedsPerCase; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PexoraTest::CScratchFolder scratch;
        const SAutoplayRun run = RunAutoplay(scratch.Path() / "data", seed, kBattles);
        EXPECT_EQ(run.ExitCode, kExitOk) << Platform::CQuitRequest::Reason();
        EXPECT_EQ(run.Lines.size(), static_cast<size_t>(kBattles));
    }
}

INSTANTIATE_TEST_SUITE_P(SeedGroups, AutoplayRunsTest, ::testing::Range(0u, 5u));

TEST(AutoplayRunTest, TwoRunsOfOneSeedPrintTheSameLines)
{
    PexoraTest::CScratchFolder first;
    PexoraTest::CScratchFolder second;
    const SAutoplayRun a = RunAutoplay(first.Path() / "data", 6, kBattles);
    const SAutoplayRun b = RunAutoplay(second.Path() / "data", 6, kBattles);
    EXPECT_EQ(a.ExitCode, kExitOk);
    EXPECT_EQ(a.Lines.size(), static_cast<size_t>(kBattles));
    EXPECT_EQ(a.Lines, b.Lines);
}

// The player's own switch to the arena must not cut into the battle it starts after the start-up load.
TEST(AutoplayRunTest, ARunFromAnExistingSavePlaysOn)
{
    PexoraTest::CScratchFolder scratch;
    ASSERT_EQ(RunAutoplay(scratch.Path() / "data", 3, 3).ExitCode, kExitOk);
    const SAutoplayRun again = RunAutoplay(scratch.Path() / "data", 3, kBattlesAfterASave);
    EXPECT_EQ(again.ExitCode, kExitOk) << Platform::CQuitRequest::Reason();
    EXPECT_EQ(again.Lines.size(), static_cast<size_t>(kBattlesAfterASave));
}

// Sets the loaded player's tutorial state once the game controller is up; quitting saves it.
class CTutorialSetter : public Platform::CComponent
{
public:
    explicit CTutorialSetter(ETutorialState tutorialState) : state(tutorialState) {}

protected:
    void Tick() override
    {
        if (!CGameController::IsNull())
            CGameController::Instance()->PlayerDataManager()->Progress().SetTutorialState(state);
    }

private:
    ETutorialState state;
};

// A save that opens on the world map is played from its menu's Play button, and every victory that
// returns to the map is played on the same way, with one line per battle.
TEST(AutoplayRunTest, ASaveThatOpensOnTheWorldMapIsPlayedFromItsPlayButton)
{
    constexpr int kBattlesFromTheMap = 4;
    for (const ETutorialState state : {ETutorialState::OpenDailyChallenge, ETutorialState::Done})
    {
        SCOPED_TRACE(EnumName(state));
        PexoraTest::CScratchFolder scratch;
        {
            SAppOptions options;
            options.Headless = true;
            options.DataDir = (scratch.Path() / "data").string();
            options.Frames = 300;
            CApplication app(options);
            ASSERT_TRUE(app.Start());
            app.World().CreateObject("TutorialSetter").AddComponent<CTutorialSetter>(state);
            ASSERT_EQ(app.Run(), kExitOk);
        }
        const SAutoplayRun run = RunAutoplay(scratch.Path() / "data", 1, kBattlesFromTheMap);
        EXPECT_EQ(run.ExitCode, kExitOk) << Platform::CQuitRequest::Reason();
        ASSERT_EQ(run.Lines.size(), static_cast<size_t>(kBattlesFromTheMap));
        EXPECT_EQ(run.Lines.front().rfind("level 1 ", 0), 0u) << run.Lines.front();
    }
}
}  // namespace
