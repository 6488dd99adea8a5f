/*
 * Runs the application once with the scripted player, captures its output in a temporary file and
 * returns it as lines with the exit code. The analytics helpers then read and search what the run
 * left in its data folder.
 */
#include "tests/app/autoplay_run.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

#include "app/application.h"

namespace PexoraTest
{
SAutoplayRun RunAutoplay(const std::filesystem::path& data, uint32_t seed, int battles,
                         const std::function<void(Pexora::CApplication&)>& setUp)
{
    Pexora::SAppOptions options;
    options.Headless = true;
    options.DataDir = data.string();
    options.Autoplay = true;
    options.Battles = battles;
    options.Seed = seed;
    options.Frames = static_cast<uint64_t>(battles) * 60 * 60;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
    SAutoplayRun run;
    {
        Pexora::CApplication app(options, out.get());
        // A failed start leaves ExitCode at -1 and no lines.
        if (!app.Start())
            return run;
        if (setUp)
            setUp(app);
        run.ExitCode = app.Run();
    }
    // The application is destroyed by now, so nothing writes to the file while it is read.
    std::rewind(out.get());
    // Lines keep their newline, and one longer than 255 characters is split over several entries.
    char line[256];
    while (std::fgets(line, sizeof line, out.get()) != nullptr)
        run.Lines.emplace_back(line);
    return run;
}

std::vector<std::string> AnalyticsLines(const std::filesystem::path& data)
{
    std::vector<std::string> lines;
    // A file that cannot be opened gives an empty list.
    std::ifstream in(data / "Analytics.jsonl");
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool HasEvent(const std::vector<std::string>& lines, std::string_view fragment)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}
}  // namespace PexoraTest
