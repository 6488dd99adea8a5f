#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
// Designer data files (configs, localisation tables) below the resources folder. Main thread only.
class CResourceFiles
{
public:
    // The folder set here, else the first searched folder that exists (else the first searched one).
    static const std::filesystem::path& GetRoot();
    // An empty path goes back to searching.
    static void SetRoot(std::filesystem::path root);

    // The folder set here (or already settled on by GetRoot), else the first searched folder, when it
    // exists; null when none does.
    static std::optional<std::filesystem::path> Find();
    // Where an executable in this folder looks, in order: share/pexora/resources of the prefix it is
    // installed in, then, only when it runs from the build tree, the source tree's resources folder.
    static std::vector<std::filesystem::path> SearchedFolders(const std::filesystem::path& executableFolder);
    // The folders the running executable looks in.
    static std::vector<std::filesystem::path> SearchedFolders();

    // The text of "relativePath", else of "relativePath.txt", else of "relativePath.json".
    // Null when none exists, and for a path that is absolute or steps out with "..".
    static std::optional<std::string> ReadText(std::string_view relativePath);
    // The files below the folder (searched through its subfolders) whose names end in extension, as
    // paths relative to the resources folder with "/" between parts, sorted; empty when the folder
    // is missing or refused.
    static std::vector<std::string> List(std::string_view relativeFolder, std::string_view extension);
};
}  // namespace Platform
