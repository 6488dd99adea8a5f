/*
 * Holds one process-wide path, where an empty path means that none has been chosen yet. Get fills
 * it on first need and keeps the answer, so the system is not asked again until Reset. Set stores
 * a folder only once it exists, so a failed Set leaves the previous one in use.
 */
#include "platform/core/data_folder.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include <system_error>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
namespace
{
std::filesystem::path& Current()
{
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

const std::filesystem::path& CDataFolder::Get()
{
    if (Current().empty())
    {
        std::filesystem::path folder = UserDefault(kOrganisation, kApplication);
        Current() = folder.empty() ? std::filesystem::current_path() : folder;
    }
    // Refers to the stored path itself: a later Set or Reset changes what the caller sees, so copy
    // it to keep it.
    return Current();
}

void CDataFolder::Reset()
{
    Current().clear();
}

bool CDataFolder::Set(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error))
    {
        CLog::Error(Format("Data folder {0} cannot be made: {1}", folder.string(),
                           error ? error.message() : "a file of that name is in the way"));
        return false;
    }
    Current() = folder;
    return true;
}

std::filesystem::path CDataFolder::UserDefault(const char* organisation, const char* application)
{
    char* path = SDL_GetPrefPath(organisation, application);
    if (path == nullptr)
    {
        CLog::Error(Format("Data folder: the system has no folder for {0}/{1}: {2}", organisation,
                           application, SDL_GetError()));
        return {};
    }
    // The path object copies the text, which must happen before SDL's string is freed.
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}
}  // namespace Platform
