#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/app/child_process.h"
#include "tests/app/leak_check_off.h"
#include "tests/app/scratch_folder.h"
#include "tests/common/gl_window.h"
#include "tests/common/png_reader.h"

namespace
{
using PexoraTest::CScratchFolder;

// Frames of a --seed 1 autoplay run from a new player: the first battle is fought from about frame 40
// to frame 520, then the victory is celebrated.
struct SMoment
{
    const char* Name;
    int Frames;
};

constexpr SMoment kStart{"the board before the first battle", 20};
constexpr SMoment kFight{"the first battle", 300};
constexpr SMoment kAfter{"after the first battle", 600};

// A picture of a scene has many colours; a blank or one-colour window has one or two.
constexpr size_t kSceneColours = 48;
// Share of pixels that must differ between two moments of the game.
constexpr double kDifferentShare = 0.005;
// The bottom rows of the window hold the version label, which shows each new player's own id.
constexpr int kStatusLabelRows = 40;

class PexoraScreenshots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!PexoraTest::CanOpenGlWindow())
            GTEST_SKIP() << "no OpenGL 3.3 context can be made here, so the game's window cannot be drawn";
    }

    // The window after that many frames of a scripted player's game, in a data folder of its own.
    std::optional<Platform::SImage> Screenshot(const SMoment& moment, const std::string& tag)
    {
        const std::filesystem::path shot = scratch.Path() / (tag + ".png");
        const PexoraTest::CLeakCheckOff leakCheckOff;
        const PexoraTest::SProcessResult result = PexoraTest::RunProcess(
            PEXORA_EXECUTABLE,
            {"--autoplay", "--seed", "1", "--frames", std::to_string(moment.Frames), "--screenshot",
             shot.string(), "--data-dir", (scratch.Path() / ("data-" + tag)).string()},
            scratch.Path());
        EXPECT_EQ(result.ExitCode, 0) << moment.Name << "\n" << result.Err;
        return PexoraTest::ReadPng(shot);
    }

    // Over the rows above the bottom skippedRows (the image's rows run from the top).
    static double DifferentShare(const Platform::SImage& a, const Platform::SImage& b, int skippedRows = 0)
    {
        if (a.Rgba.size() != b.Rgba.size() || a.Rgba.empty())
            return 1.0;
        const size_t compared =
            static_cast<size_t>(a.Width) * static_cast<size_t>(a.Height - skippedRows) * 4;
        size_t different = 0;
        for (size_t i = 0; i + 3 < compared; i += 4)
            different +=
                a.Rgba[i] != b.Rgba[i] || a.Rgba[i + 1] != b.Rgba[i + 1] || a.Rgba[i + 2] != b.Rgba[i + 2];
        return static_cast<double>(different) / static_cast<double>(compared / 4);
    }

    CScratchFolder scratch;
};

TEST_F(PexoraScreenshots, ShowTheBoardTheFightAndItsEndEachInManyColours)
{
    const std::optional<Platform::SImage> start = Screenshot(kStart, "start");
    const std::optional<Platform::SImage> fight = Screenshot(kFight, "fight");
    const std::optional<Platform::SImage> after = Screenshot(kAfter, "after");
    ASSERT_TRUE(start && fight && after);
    for (const auto& [moment, image] : {std::pair{kStart, &*start}, {kFight, &*fight}, {kAfter, &*after}})
    {
        SCOPED_TRACE(moment.Name);
        EXPECT_EQ(image->Width, 540);
        EXPECT_GE(PexoraTest::CountColours(*image, kSceneColours), kSceneColours);
    }
    EXPECT_GT(DifferentShare(*start, *fight), kDifferentShare) << "the board is hidden and the units move";
    EXPECT_GT(DifferentShare(*fight, *after), kDifferentShare) << "the enemy fell";
    EXPECT_GT(DifferentShare(*start, *after), kDifferentShare);
}

// Screenshot runs step the game by a fixed frame time, so frame N shows the same moment every time; only
// the version label differs, since each run is a new player with an id of its own.
TEST_F(PexoraScreenshots, SameFrameOfTheSameRunLooksTheSame)
{
    const std::optional<Platform::SImage> first = Screenshot(kFight, "first");
    const std::optional<Platform::SImage> second = Screenshot(kFight, "second");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(DifferentShare(*first, *second, kStatusLabelRows), 0.0);
}
}  // namespace
