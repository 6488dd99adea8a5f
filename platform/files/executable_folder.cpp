#include "platform/files/executable_folder.h"

#include <SDL.h>

namespace Platform
{
std::filesystem::path ExecutableFolder()
{
    char* base = SDL_GetBasePath();
    if (base == nullptr)
        return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder.parent_path();  // the base path ends in a separator
}
}  // namespace Platform
