/*
 * Turns the command line into an SAppOptions or a single error line. ParseAppOptions walks the
 * arguments once from left to right; options that take a value consume the next argument through a
 * local helper, and ParseUnsigned checks the numbers. The first bad argument ends the walk, so the
 * options beside a non-empty Error may be half filled and the caller has to look at Error first.
 * Rules between options are tested after the walk, which lets them come in any order.
 */
#include "app/app_options.h"

#include <charconv>
#include <filesystem>
#include <limits>

namespace Pexora
{
namespace
{
// Succeeds only when the whole text is one decimal number that fits T. from_chars skips no spaces
// and stops at the first character it cannot use, so for "12a" ptr stops short of end and the
// result is false, though out already holds 12; callers use out only on success. For a uint32_t,
// 4294967295 passes and 4294967296 is out of range.
template <typename T>
bool ParseUnsigned(const std::string& text, T& out)
{
    if (text.empty() || text[0] == '-' || text[0] == '+')
        return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

std::string AppUsage()
{
    return "Usage: pexora [options]\n"
           "  --help           show this help and exit\n"
           "  --version        show the version and exit\n"
           "  --headless       run the game loop without a window\n"
           "  --frames N       run N frames, then quit as a player closing the game would\n"
           "  --seed S         seed of the shared random generator (0 to 4294967295)\n"
           "  --data-dir DIR   folder for saves and other persistent data\n"
           "  --autoplay       let a scripted player play, one line per battle on stdout\n"
           "  --battles N      with --autoplay: quit after N battles\n"
           "  --screenshot PNG after the last of --frames N frames, save the window's image as PNG\n";
}

SAppOptionsResult ParseAppOptions(const std::vector<std::string>& args)
{
    SAppOptionsResult result;
    SAppOptions& o = result.Options;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        // Steps i on to the value, so the loop's own ++i then passes it: with --frames 60 at index
        // 0, i becomes 1 here and 2 for the next round. arg was bound before the step and still
        // names the option in messages. Null means the error is already set.
        auto value = [&](const char* what) -> const std::string*
        {
            if (i + 1 >= args.size())
            {
                result.Error = arg + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h")
            o.Help = true;
        else if (arg == "--version")
            o.Version = true;
        else if (arg == "--headless")
            o.Headless = true;
        else if (arg == "--frames")
        {
            const std::string* v = value("a number of frames");
            if (!v)
                return result;
            uint64_t frames = 0;
            if (!ParseUnsigned(*v, frames))
            {
                result.Error = "--frames needs a whole number of frames, not '" + *v + "'";
                return result;
            }
            o.Frames = frames;
        }
        else if (arg == "--seed")
        {
            const std::string* v = value("a seed");
            if (!v)
                return result;
            uint32_t seed = 0;
            if (!ParseUnsigned(*v, seed))
            {
                result.Error = "--seed needs a whole number from 0 to 4294967295, not '" + *v + "'";
                return result;
            }
            o.Seed = seed;
        }
        else if (arg == "--data-dir")
        {
            const std::string* v = value("a folder");
            if (!v)
                return result;
            std::error_code error;
            // A path that does not exist yet passes; an existing non-folder is refused. The
            // error_code overloads report a failed lookup without throwing.
            if (v->empty() ||
                (std::filesystem::exists(*v, error) && !std::filesystem::is_directory(*v, error)))
            {
                result.Error = v->empty() ? "--data-dir needs a folder"
                                          : "--data-dir needs a folder, not the file '" + *v + "'";
                return result;
            }
            o.DataDir = *v;
        }
        else if (arg == "--autoplay")
            o.Autoplay = true;
        else if (arg == "--battles")
        {
            const std::string* v = value("a number of battles");
            if (!v)
                return result;
            uint64_t battles = 0;
            // Zero is refused because CAutoplayDriver counts down to zero and would report itself
            // finished on the first frame.
            if (!ParseUnsigned(*v, battles) || battles == 0)
            {
                result.Error = "--battles needs a whole number above 0, not '" + *v + "'";
                return result;
            }
            o.Battles = battles;
        }
        else if (arg == "--screenshot")
        {
            const std::string* v = value("a file");
            if (!v)
                return result;
            if (v->empty())
            {
                result.Error = "--screenshot needs a file";
                return result;
            }
            o.Screenshot = *v;
        }
        else
        {
            result.Error = "unknown option '" + arg + "' (see --help)";
            return result;
        }
    }
    // The order matters: *o.Frames is read only in the last test, which a screenshot without
    // --frames cannot reach.
    if (o.Battles && !o.Autoplay)
        result.Error = "--battles needs --autoplay";
    else if (!o.Screenshot.empty() && !o.Frames)
        result.Error = "--screenshot needs --frames N, the frame to take it after";
    else if (!o.Screenshot.empty() && o.Headless)
        result.Error = "--screenshot needs a window, not --headless";
    else if (!o.Screenshot.empty() && *o.Frames == 0)
        result.Error = "--screenshot needs at least one frame";
    return result;
}
}  // namespace Pexora
