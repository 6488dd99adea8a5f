#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pexora
{
class CApplication;
}

namespace PexoraTest
{
// What one headless run of the scripted player printed and how it ended.
struct SAutoplayRun
{
    int ExitCode = -1;
    std::vector<std::string> Lines;
};

// A scripted player's run on the data folder; the player itself stops a run that gets stuck, and the
// frame limit (a minute of game time per battle) ends one whose player does not. setUp runs once the
// application has started, before its first frame.
SAutoplayRun RunAutoplay(const std::filesystem::path& data, uint32_t seed, int battles,
                         const std::function<void(Pexora::CApplication&)>& setUp = {});

// The lines of the data folder's analytics file, one event or user property each.
std::vector<std::string> AnalyticsLines(const std::filesystem::path& data);
bool HasEvent(const std::vector<std::string>& lines, std::string_view fragment);
}  // namespace PexoraTest
