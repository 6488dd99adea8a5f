#include "tests/app/autoplay_run.h"

#include <cstdio>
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
        if (!app.Start())
            return run;
        if (setUp)
            setUp(app);
        run.ExitCode = app.Run();
    }
    std::rewind(out.get());
    char line[256];
    while (std::fgets(line, sizeof line, out.get()) != nullptr)
        run.Lines.emplace_back(line);
    return run;
}
}  // namespace PexoraTest
