#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Pexora
{
// What the command line asked for.
struct SAppOptions
{
    bool Help = false;
    bool Version = false;
    bool Headless = false;
    std::optional<uint64_t> Frames;  // run this many frames, then quit as a player would
    std::optional<uint32_t> Seed;
    std::string DataDir;              // empty: the platform's data folder
    bool Autoplay = false;            // a scripted player plays (tests and benchmarks)
    std::optional<uint64_t> Battles;  // with Autoplay: quit after this many battles
    std::string Screenshot;  // after the last frame the window's image goes to this PNG file; needs Frames
    // Windowed frames step by the fixed headless frame time too (tests of a window that must replay
    // alike whatever the machine's speed); no flag sets it.
    bool FixedFrameStep = false;

    // Headless and --screenshot runs always step by the fixed frame time.
    bool StepsFixed() const { return Headless || !Screenshot.empty() || FixedFrameStep; }
};

struct SAppOptionsResult
{
    SAppOptions Options;
    std::string Error;  // one line; empty when the command line was good
};

SAppOptionsResult ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();
}  // namespace Pexora
