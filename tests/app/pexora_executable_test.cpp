/*
 * Runs the built game as a child process and judges it from outside: by how it ended, what it
 * printed and which files it left in its data folder. Each test, or each row of a table, works in
 * a CScratchFolder of its own, so no save carries over between them. Runs that end by themselves
 * go through RunProcess. Endless ones use CChildProcess, where the test first waits until the game
 * catches the signal, then sends it, then collects the result.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/child_process.h"
#include "tests/app/leak_check_off.h"
#include "tests/app/scratch_folder.h"
#include "tests/common/gl_window.h"
#include "tests/common/png_reader.h"

namespace
{
using PexoraTest::CChildProcess;
using PexoraTest::CScratchFolder;
using PexoraTest::RunProcess;
using PexoraTest::SProcessResult;

// Counts line ends, not lines: "a\n" gives 1, and so does "a\nb", whose last line is unfinished.
size_t LineCount(const std::string& text)
{
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

struct SCommandLineCase
{
    const char* Name;
    std::vector<std::string> Args;  // "DATA" stands for a scratch data folder
    int ExitCode;
    const char* OutContains;
    size_t ErrLines;  // kAnyErrLines: the game's own log may speak
};

// The largest size_t, which no real line count can reach, so it cannot be mistaken for an expected
// number.
constexpr size_t kAnyErrLines = static_cast<size_t>(-1);

TEST(PexoraExecutable, AnswersItsCommandLine)
{
    const SCommandLineCase cases[] = {
        {"headless run of 120 frames",
         {"--headless", "--frames", "120", "--data-dir", "DATA"},
         0,
         "",
         kAnyErrLines},
        {"help", {"--help"}, 0, "Usage: pexora [options]", 0},
        {"version", {"--version"}, 0, "pexora " PEXORA_VERSION "\n", 0},
        {"unknown flag", {"--headless", "--fast"}, 2, "", 1},
        {"flag without its value", {"--headless", "--frames"}, 2, "", 1},
    };
    for (const SCommandLineCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        CScratchFolder scratch;
        std::vector<std::string> args = c.Args;
        // Swaps only arguments that equal "DATA" as a whole. It works on a copy because the table
        // is const and the folder exists only once this row's scratch folder is made.
        std::replace(args.begin(), args.end(), std::string("DATA"), (scratch.Path() / "data").string());

        const SProcessResult result = RunProcess(PEXORA_EXECUTABLE, args, scratch.Path());

        EXPECT_TRUE(result.Exited);
        EXPECT_EQ(result.ExitCode, c.ExitCode);
        EXPECT_NE(result.Out.find(c.OutContains), std::string::npos) << result.Out;
        if (c.ErrLines != kAnyErrLines)
        {
            EXPECT_EQ(LineCount(result.Err), c.ErrLines) << result.Err;
        }
        EXPECT_EQ(result.Err.find("Start-up stopped"), std::string::npos) << result.Err;
    }
}

TEST(PexoraExecutable, ScreenshotRunWritesTheWindowAsAPngFile)
{
    if (!PexoraTest::CanOpenGlWindow())
        GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    CScratchFolder scratch;
    const auto shot = scratch.Path() / "shot.png";
    // Named, so that it lives to the end of the test and spans the child's whole run; an unnamed
    // temporary would be gone at the semicolon.
    const PexoraTest::CLeakCheckOff leakCheckOff;
    const SProcessResult result = RunProcess(
        PEXORA_EXECUTABLE,
        {"--frames", "3", "--screenshot", shot.string(), "--data-dir", (scratch.Path() / "data").string()},
        scratch.Path());
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    const auto image = PexoraTest::ReadPng(shot);
    // Must be an ASSERT: the next line dereferences the image.
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width, 540);
}

// The value after --seed is taken as its value even though it starts with a dash, so the message
// quotes '-3' rather than calling it an unknown option.
TEST(PexoraExecutable, BadFlagSaysSoOnOneLine)
{
    CScratchFolder scratch;
    const SProcessResult result = RunProcess(PEXORA_EXECUTABLE, {"--seed", "-3"}, scratch.Path());
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_EQ(result.Err, "pexora: --seed needs a whole number from 0 to 4294967295, not '-3'\n");
    EXPECT_EQ(result.Out, "");
}

// A player's Ctrl+C, or the system ending the game, must close it as cleanly as the frame limit.
TEST(PexoraExecutable, StopSignalEndsAnEndlessHeadlessRunCleanly)
{
    for (const int signal : {SIGTERM, SIGINT})
    {
        SCOPED_TRACE(signal);
        CScratchFolder scratch;
        CChildProcess game(PEXORA_EXECUTABLE,
                           {"--headless", "--data-dir", (scratch.Path() / "data").string()}, scratch.Path());
        // A signal sent before the game has its handler would kill it by the default action, and
        // Exited would be false.
        ASSERT_TRUE(game.WaitUntilCatching(signal));
        game.Send(signal);
        const SProcessResult result = game.Wait();
        EXPECT_TRUE(result.Exited) << "killed by signal " << result.Signal;
        EXPECT_EQ(result.ExitCode, 0);
        EXPECT_EQ(result.Err.find("Start-up stopped"), std::string::npos) << result.Err;
    }
}
}  // namespace

namespace
{
// The user id the analytics file recorded last: the loaded player's id.
std::string LastUserId(const std::filesystem::path& dataFolder)
{
    std::ifstream analytics(dataFolder / "Analytics.jsonl");
    std::string line;
    std::string id;
    // Reads to the end and lets each match overwrite id, so the last one wins. A missing file ends
    // the loop at once and gives an empty id.
    while (std::getline(analytics, line))
    {
        const std::string marker = "\"userId\":\"";
        // In {"userId":"ab12"} the marker is found at 1 and is 10 long, so the id starts at 11;
        // the closing quote is at 15, and 15 - 1 - 10 leaves 4 characters.
        const size_t at = line.find(marker);
        if (at != std::string::npos)
            id = line.substr(at + marker.size(), line.find('"', at + marker.size()) - at - marker.size());
    }
    return id;
}

// Three runs share one data folder, and their order matters: the first creates the player, the
// second must load it, the third meets a damaged save. The player's id tells a loaded player from
// a new one.
TEST(PexoraExecutable, SecondRunLoadsTheSamePlayerAndABrokenSaveIsKeptAside)
{
    CScratchFolder scratch;
    const std::filesystem::path data = scratch.Path() / "data";
    const std::vector<std::string> args = {"--headless", "--frames", "300", "--data-dir", data.string()};
    ASSERT_EQ(RunProcess(PEXORA_EXECUTABLE, args, scratch.Path()).ExitCode, 0);
    const std::filesystem::path save = data / "GameSave" / "PlayerData.bin";
    ASSERT_TRUE(std::filesystem::exists(save));
    const std::string firstId = LastUserId(data);
    // Also rules out the empty id of a run that recorded none; two empty ids would compare equal
    // below and prove nothing.
    ASSERT_EQ(firstId.size(), 12u);

    ASSERT_EQ(RunProcess(PEXORA_EXECUTABLE, args, scratch.Path()).ExitCode, 0);
    EXPECT_EQ(LastUserId(data), firstId);

    {
        // The inner block closes the stream, so the bad bytes are on disk before the next run
        // reads them.
        std::ofstream broken(save, std::ios::binary | std::ios::trunc);
        broken << "not a save";
    }
    const SProcessResult result = RunProcess(PEXORA_EXECUTABLE, args, scratch.Path());
    EXPECT_EQ(result.ExitCode, 0);
    size_t keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data / "GameSave"))
        keptAside += entry.path().filename().string().starts_with("PlayerData.bin.corrupt-") ? 1 : 0;
    // Exactly one: the two good runs before must not have set a save aside either.
    EXPECT_EQ(keptAside, 1u);
    EXPECT_NE(result.Err.find("kept as PlayerData.bin.corrupt-"), std::string::npos) << result.Err;
    EXPECT_NE(LastUserId(data), firstId);
}
}  // namespace

namespace
{
TEST(PexoraExecutable, ASecondGameOnTheSameDataFolderStopsAtItsStart)
{
    CScratchFolder scratch;
    const std::string data = (scratch.Path() / "data").string();
    std::filesystem::create_directories(scratch.Path() / "first");
    CChildProcess first(PEXORA_EXECUTABLE, {"--headless", "--data-dir", data}, scratch.Path() / "first");
    // Without this wait the two games would race for the folder, and either could be the one
    // refused.
    ASSERT_TRUE(first.WaitUntilCatching(SIGTERM));

    // The frame limit ends this run even if it wrongly gets past its start, so the test fails
    // instead of hanging.
    const SProcessResult second =
        RunProcess(PEXORA_EXECUTABLE, {"--headless", "--frames", "10", "--data-dir", data}, scratch.Path());
    EXPECT_EQ(second.ExitCode, 1);
    EXPECT_NE(second.Err.find("The data folder " + data + " is in use by another game"), std::string::npos)
        << second.Err;

    // The refused game must not have disturbed the first, which still runs and closes normally.
    first.Send(SIGTERM);
    EXPECT_EQ(first.Wait().ExitCode, 0);
}

TEST(PexoraExecutable, AFolderOrASaveItCannotUseStopsTheStartAndTouchesNothing)
{
    struct SCase
    {
        const char* Name;
        std::function<std::string(const std::filesystem::path& scratch)> Prepare;  // answers --data-dir
        // 2 when the --data-dir argument itself is refused, 1 when the start fails later on what
        // the folder holds or allows.
        int ExitCode;
        const char* ErrContains;
    };
    // /proc/self suits the first row because procfs takes no new files, even from root, whom
    // permission bits on an ordinary folder would not stop.
    const std::vector<SCase> cases{
        {"a data folder that cannot be written", [](const auto&) { return std::string("/proc/self"); }, 1,
         "The data folder /proc/self cannot be written"},
        {"a file named as the data folder",
         [](const auto& scratch)
         {
             // The temporary stream closes at the end of this statement, so the file is complete
             // before its path is handed on.
             std::ofstream(scratch / "file") << "not a folder";
             return (scratch / "file").string();
         },
         2, "--data-dir needs a folder, not the file"},
        {"a folder in place of the save",
         [](const auto& scratch)
         {
             std::filesystem::create_directories(scratch / "data" / "GameSave" / "PlayerData.bin");
             return (scratch / "data").string();
         },
         1, "PlayerData.bin exists but cannot be read; it is left as it is"},
        {"a FIFO in place of the save",
         [](const auto& scratch)
         {
             std::filesystem::create_directories(scratch / "data" / "GameSave");
             // Opening a FIFO for reading normally blocks until a writer comes, so a game that
             // simply opened its save would hang here. Mode 0600 lets the owner read it, so
             // permissions are not what stops the game.
             mkfifo((scratch / "data" / "GameSave" / "PlayerData.bin").c_str(), 0600);
             return (scratch / "data").string();
         },
         1, "PlayerData.bin exists but cannot be read; it is left as it is"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        CScratchFolder scratch;
        const std::string data = c.Prepare(scratch.Path());
        const SProcessResult result = RunProcess(
            PEXORA_EXECUTABLE, {"--headless", "--frames", "300", "--data-dir", data}, scratch.Path());
        EXPECT_TRUE(result.Exited);
        EXPECT_EQ(result.ExitCode, c.ExitCode);
        EXPECT_NE(result.Err.find(c.ErrContains), std::string::npos) << result.Err;
        if (c.ExitCode == 2)
        {
            EXPECT_EQ(LineCount(result.Err), 1u) << result.Err;
        }
        // The first two rows have no such folder, so the checks below apply to the rows that
        // prepared a GameSave.
        const std::filesystem::path saves = std::filesystem::path(data) / "GameSave";
        if (std::filesystem::exists(saves))
        {
            // The one entry is what Prepare put there; a second would be a new save or a copy set
            // aside.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves), {}), 1)
                << "nothing was written";
            // Still the folder or FIFO of the row: a save written over it would be a regular file.
            EXPECT_FALSE(std::filesystem::is_regular_file(saves / "PlayerData.bin"));
        }
    }
}
}  // namespace
