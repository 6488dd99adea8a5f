#include <cstdio>
#include <string>
#include <vector>

#include "app/app_options.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const Pexora::SAppOptionsResult parsed = Pexora::ParseAppOptions(args);
    if (!parsed.Error.empty())
    {
        std::fprintf(stderr, "pexora: %s\n", parsed.Error.c_str());
        return 2;
    }
    if (parsed.Options.Help)
    {
        std::fputs(Pexora::AppUsage().c_str(), stdout);
        return 0;
    }
    if (parsed.Options.Version)
    {
        std::printf("pexora %s\n", PEXORA_VERSION);
        return 0;
    }
    return 0;
}
