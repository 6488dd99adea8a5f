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
    // The folder set here, else the one the build was configured with.
    static const std::filesystem::path& GetRoot();
    // An empty path goes back to the configured folder.
    static void SetRoot(std::filesystem::path root);

    // The text of "relativePath", else of "relativePath.txt", else of "relativePath.json".
    // Null when none exists, and for a path that is absolute or steps out with "..".
    static std::optional<std::string> ReadText(std::string_view relativePath);
    // The files below the folder (searched through its subfolders) whose names end in extension, as
    // paths relative to the resources folder with "/" between parts, sorted; empty when the folder
    // is missing or refused.
    static std::vector<std::string> List(std::string_view relativeFolder, std::string_view extension);
};
}  // namespace Platform
