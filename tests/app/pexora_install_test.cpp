/*
 * Installs the build with cmake --install under a scratch prefix and runs the game from there,
 * once with its resources in place and once with them moved away. The fixture, its scratch folder
 * and the install are made anew for each test, so a test may change its installed tree without
 * harming the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/child_process.h"
#include "tests/app/scratch_folder.h"

namespace
{
using PexoraTest::CScratchFolder;
using PexoraTest::RunProcess;
using PexoraTest::SProcessResult;

// Shared by both tests: one needs it absent, the other needs it present, so a change of the game's
// wording fails the second instead of letting the first pass unnoticed.
constexpr const char* kResourcesNotFound = "Resources folder not found; looked in ";

// The build installed under a prefix in a scratch folder, outside the build tree, so the game cannot
// fall back to the source tree's resources.
class PexoraInstall : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const SProcessResult install =
            RunProcess(PEXORA_CMAKE_COMMAND, {"--install", PEXORA_BUILD_DIR, "--prefix", Prefix().string()},
                       m_scratch.Path());
        // A fatal failure in SetUp keeps the test body from running on a half-made install.
        ASSERT_TRUE(install.Exited && install.ExitCode == 0) << install.Out << install.Err;
    }

    std::filesystem::path Prefix() const { return m_scratch.Path() / "prefix"; }
    std::filesystem::path Resources() const { return Prefix() / "share/pexora/resources"; }

    // The data folder lies beside the prefix, not in it, so a run adds no saves to the installed
    // tree.
    SProcessResult RunHeadless() const
    {
        return RunProcess(
            (Prefix() / "bin/pexora").string(),
            {"--headless", "--frames", "60", "--data-dir", (m_scratch.Path() / "data").string()},
            m_scratch.Path());
    }

private:
    CScratchFolder m_scratch;
};

TEST_F(PexoraInstall, RunsFromItsPrefixWithTheResourcesBesideIt)
{
    EXPECT_TRUE(std::filesystem::is_directory(Resources() / "Configs"));

    const SProcessResult result = RunHeadless();

    EXPECT_TRUE(result.Exited);
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Err.find(kResourcesNotFound), std::string::npos) << result.Err;
    EXPECT_EQ(result.Err.find("Start-up stopped"), std::string::npos) << result.Err;
}

TEST_F(PexoraInstall, WithoutItsResourcesStopsNamingWhereItLooked)
{
    // Must come before the run, as the game is to find the folder missing at its start.
    std::filesystem::rename(Resources(), Prefix() / "share/pexora/moved");

    const SProcessResult result = RunHeadless();

    EXPECT_TRUE(result.Exited);
    EXPECT_EQ(result.ExitCode, 1);
    // The game names the folder from its own resolved path.
    const std::filesystem::path looked = std::filesystem::canonical(Prefix()) / "share/pexora/resources";
    // The line end right after the path makes this the only folder named: a second one listed
    // behind it would break the match.
    const std::string expected = kResourcesNotFound + looked.string() + "\n";
    EXPECT_NE(result.Err.find(expected), std::string::npos) << result.Err;
}
}  // namespace
