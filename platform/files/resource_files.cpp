/*
 * Finds the resources folder and reads or lists the files below it. The chosen folder is kept in
 * g_root, shared by all calls: SetRoot replaces it, GetRoot fills it on first use, and Find looks
 * only there once it is set. ReadText and List check the caller's path with StaysInsideRoot before
 * they join it to the root.
 */
#include "platform/files/resource_files.h"

#include <algorithm>
#include <array>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/files/executable_folder.h"
#include "platform/files/storage.h"

namespace Platform
{
namespace
{
// Tried in this order, so an exact name wins over one with an extension added.
constexpr std::array<std::string_view, 3> kExtensions = {"", ".txt", ".json"};

std::filesystem::path g_root;

// The install puts the executable in <prefix>/bin and the designer data in <prefix>/share/pexora.
constexpr const char* kInstalledFromExecutable = "../share/pexora/resources";

// Compares whole path parts after resolving links: /a/build2 is not inside /a/build, since the
// relative path is "../build2". A folder counts as inside itself, giving ".".
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    std::error_code error;
    const std::filesystem::path relative =
        std::filesystem::weakly_canonical(path, error)
            .lexically_relative(std::filesystem::weakly_canonical(folder, error));
    return !relative.empty() && *relative.begin() != "..";
}

// Any ".." is refused, even in "a/../b", which would end up inside. An empty path is refused as
// well, so the root itself has to be named ".".
bool StaysInsideRoot(const std::filesystem::path& relative)
{
    if (relative.empty() || relative.has_root_name() || relative.has_root_directory())
        return false;
    return std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
}
}  // namespace

const std::filesystem::path& CResourceFiles::GetRoot()
{
    // SearchedFolders returns at least one entry, which makes front() valid here. The choice then
    // sticks until SetRoot is called.
    if (g_root.empty())
        g_root = Find().value_or(SearchedFolders().front());
    return g_root;
}

std::optional<std::filesystem::path> CResourceFiles::Find()
{
    // The folder set, or settled on by GetRoot, counts only when it is there.
    const std::vector<std::filesystem::path> folders =
        g_root.empty() ? SearchedFolders() : std::vector<std::filesystem::path>{g_root};
    for (const std::filesystem::path& folder : folders)
    {
        std::error_code error;
        if (std::filesystem::is_directory(folder, error))
            return folder;
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> CResourceFiles::SearchedFolders(
    const std::filesystem::path& executableFolder)
{
    // An executable in /opt/game/bin gives /opt/game/share/pexora/resources; the ".." is folded
    // away by text alone.
    std::vector<std::filesystem::path> folders{
        (executableFolder / kInstalledFromExecutable).lexically_normal()};
    // An installed game never reads the source tree, which may be gone or changed since.
    if (IsInside(executableFolder, PEXORA_BUILD_DIR))
        folders.emplace_back(PEXORA_RESOURCES_DIR);
    return folders;
}

std::vector<std::filesystem::path> CResourceFiles::SearchedFolders()
{
    return SearchedFolders(ExecutableFolder());
}

void CResourceFiles::SetRoot(std::filesystem::path root)
{
    g_root = std::move(root);
}

std::optional<std::string> CResourceFiles::ReadText(std::string_view relativePath)
{
    const std::filesystem::path relative(relativePath);
    if (!StaysInsideRoot(relative))
    {
        CLog::Error(Format("Resource path {0} is refused: it leaves the resources folder", relativePath));
        return std::nullopt;
    }
    for (const std::string_view extension : kExtensions)
    {
        // The extension is appended, not swapped: "a.b" is tried as a.b, a.b.txt and a.b.json.
        const std::filesystem::path path = GetRoot() / (std::string(relativePath) + std::string(extension));
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            continue;
        std::optional<std::vector<std::uint8_t>> bytes = CStorage::ReadAll(path);
        // A file that is there but cannot be read ends the search; the remaining extensions are
        // not tried.
        if (!bytes)
            return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    }
    return std::nullopt;
}

std::vector<std::string> CResourceFiles::List(std::string_view relativeFolder, std::string_view extension)
{
    std::vector<std::string> files;
    const std::filesystem::path relative(relativeFolder);
    if (!StaysInsideRoot(relative))
        return files;
    std::error_code error;
    // With the error code passed in, a missing folder or a failed step ends the loop instead of
    // throwing.
    for (std::filesystem::recursive_directory_iterator it(GetRoot() / relative, error), end;
         !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && it->path().string().ends_with(extension))
            files.push_back(std::filesystem::relative(it->path(), GetRoot(), error).generic_string());
    // Directory order is unspecified, so sorting gives callers a stable result.
    std::sort(files.begin(), files.end());
    return files;
}
}  // namespace Platform
