/*
 * Turns the command line into an exit code; a parse error, --help or --version is answered before
 * a CApplication exists, so no window opens for them.
 */
#include "app/pexora_main.h"

#include "app/app_options.h"
#include "app/application.h"

namespace Pexora
{
int PexoraMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const SAppOptionsResult parsed = ParseAppOptions(args);
    if (!parsed.Error.empty())
    {
        err << "pexora: " << parsed.Error << '\n';
        return kExitBadArguments;
    }
    // Tested first, so --help wins over --version.
    if (parsed.Options.Help)
    {
        out << AppUsage();
        return kExitOk;
    }
    if (parsed.Options.Version)
    {
        out << "pexora " << PEXORA_VERSION << '\n';
        return kExitOk;
    }
    CApplication application(parsed.Options);
    if (!application.Start())
        return kExitFailure;
    return application.Run();
}
}  // namespace Pexora
