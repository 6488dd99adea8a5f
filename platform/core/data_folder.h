#pragma once

#include <filesystem>

namespace Platform
{
// The persistent data folder: saves, screenshots and everything else that outlives a run.
// The application sets it once at start; everything else reads it.
class CDataFolder
{
public:
    static constexpr const char* kOrganisation = "Velmo";
    static constexpr const char* kApplication = "Pexora";

    // The folder set at start, else the system's per-user folder for the game (the working folder
    // when the system has none).
    static const std::filesystem::path& Get();
    // Forgets the folder set, so the next Get answers the default again.
    static void Reset();
    // Makes the folder when missing and uses it from now on; false (logged) when it cannot be made.
    static bool Set(const std::filesystem::path& folder);
    // The system's per-user folder for this game, made when missing; empty (logged) when there is none.
    static std::filesystem::path UserDefault(const char* organisation, const char* application);
};
}  // namespace Platform
