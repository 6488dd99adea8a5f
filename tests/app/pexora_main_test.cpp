/*
 * Calls PexoraMain inside the test process, with string streams in place of stdout and stderr, so
 * answers can be compared in full. The first test feeds it a table of command lines that are
 * answered or refused without a game; the second plays two short headless games, one that starts
 * and one whose data folder cannot be made. The arguments are the options alone, without a program
 * name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/pexora_main.h"
#include "tests/app/scratch_folder.h"

namespace
{
// Out and Err are the complete expected texts, line ends included, not fragments to search for.
struct SMainCase
{
    std::vector<std::string> Args;
    int ExitCode;
    std::string Out;
    std::string Err;
};

// Every refusal is one line on stderr, and nothing is run.
TEST(PexoraMain, AnswersOrRefusesTheCommandLine)
{
    const std::string usage = Pexora::AppUsage();
    // The rows mark the edges of parsing. 4294967296 is 2^32, one more than 32 bits hold; '+5' and
    // '12x' are refused although a lenient parser would read 5 and 12. A bad value after -h still
    // wins over the help, and --screenshot is checked against --frames and --headless in whichever
    // order they come.
    const SMainCase cases[] = {
        {{"--help"}, 0, usage, ""},
        {{"-h", "--frames", "oops"}, 2, "", "pexora: --frames needs a whole number of frames, not 'oops'\n"},
        {{"--version"}, 0, "pexora " PEXORA_VERSION "\n", ""},
        {{"--headless", "--warp"}, 2, "", "pexora: unknown option '--warp' (see --help)\n"},
        {{"--frames"}, 2, "", "pexora: --frames needs a number of frames\n"},
        {{"--frames", "-1"}, 2, "", "pexora: --frames needs a whole number of frames, not '-1'\n"},
        {{"--frames", "12x"}, 2, "", "pexora: --frames needs a whole number of frames, not '12x'\n"},
        {{"--seed", "4294967296"},
         2,
         "",
         "pexora: --seed needs a whole number from 0 to 4294967295, not '4294967296'\n"},
        {{"--seed", "+5"}, 2, "", "pexora: --seed needs a whole number from 0 to 4294967295, not '+5'\n"},
        {{"--data-dir"}, 2, "", "pexora: --data-dir needs a folder\n"},
        {{"--data-dir", ""}, 2, "", "pexora: --data-dir needs a folder\n"},
        {{"--screenshot"}, 2, "", "pexora: --screenshot needs a file\n"},
        {{"--screenshot", ""}, 2, "", "pexora: --screenshot needs a file\n"},
        {{"--screenshot", "shot.png"},
         2,
         "",
         "pexora: --screenshot needs --frames N, the frame to take it after\n"},
        {{"--screenshot", "shot.png", "--frames", "3", "--headless"},
         2,
         "",
         "pexora: --screenshot needs a window, not --headless\n"},
        {{"--frames", "0", "--screenshot", "shot.png"},
         2,
         "",
         "pexora: --screenshot needs at least one frame\n"},
    };
    for (const SMainCase& c : cases)
    {
        // front() needs a row with at least one argument, which each row has.
        SCOPED_TRACE(c.Args.front());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(Pexora::PexoraMain(c.Args, out, err), c.ExitCode);
        EXPECT_EQ(out.str(), c.Out);
        EXPECT_EQ(err.str(), c.Err);
    }
}

TEST(PexoraMain, RunsTheGameAndFailsWhenItCannotStart)
{
    PexoraTest::CScratchFolder scratch;
    const std::string good = (scratch.Path() / "data").string();
    // A folder below PlayerData.bin, which becomes an ordinary file before the second run, so no
    // folder can be created there.
    const std::string blocked = (scratch.Path() / "data" / "PlayerData.bin" / "x").string();
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(
        Pexora::PexoraMain({"--headless", "--frames", "2", "--seed", "7", "--data-dir", good}, out, err),
        Pexora::kExitOk);
    // Relies on the first run having made the data folder, since an ofstream creates no folders.
    // Without this file the second run could create its whole path and start.
    std::ofstream(scratch.Path() / "data" / "PlayerData.bin") << "a file, not a folder";
    EXPECT_EQ(Pexora::PexoraMain({"--headless", "--frames", "2", "--data-dir", blocked}, out, err),
              Pexora::kExitFailure);
    // Both runs wrote to the same stream, so this holds for the failed start as well.
    EXPECT_EQ(out.str(), "");
}
}  // namespace
