/*
 * Maps a file name and version hash to one file below the cache root, and checks, reads, stores or
 * deletes it there. Every operation goes through FolderOf first and leaves the disk alone when
 * that yields nothing. The object keeps no index, so answers reflect the file system at the time
 * of the call.
 */
#include "engine/foundation/bundles/bundle_cache.h"

#include <iterator>
#include <system_error>

#include "engine/foundation/bundles/bundle_names.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/files/storage.h"

namespace VelmoEngine
{
namespace fs = std::filesystem;

// An empty root is refused too; otherwise the path would be relative to the working directory.
std::optional<fs::path> CBundleCache::FolderOf(const std::string& filename) const
{
    if (m_root.empty() || !IsPlainBundleFileName(filename))
        return std::nullopt;
    return m_root / filename;
}

bool CBundleCache::IsVersionCached(const std::string& filename, const SHash128& hash) const
{
    const std::optional<fs::path> folder = FolderOf(filename);
    return folder && Platform::CStorage::Exists(*folder / hash.ToString());
}

std::optional<std::vector<uint8_t>> CBundleCache::Read(const std::string& filename,
                                                       const SHash128& hash) const
{
    const std::optional<fs::path> folder = FolderOf(filename);
    if (!folder)
        return std::nullopt;
    const fs::path file = *folder / hash.ToString();
    if (!Platform::CStorage::Exists(file))
        return std::nullopt;
    return Platform::CStorage::ReadAll(file);
}

bool CBundleCache::Store(const std::string& filename, const SHash128& hash,
                         std::span<const uint8_t> bytes) const
{
    const std::optional<fs::path> folder = FolderOf(filename);
    if (!folder)
    {
        Platform::CLog::Error(
            Platform::Format("Bundle {0} cannot be cached: {1}", filename,
                             m_root.empty() ? "no cache folder is set" : "not a plain file name"));
        return false;
    }
    const fs::path target = *folder / hash.ToString();
    // The folder must exist before the write, and the first version of a bundle finds none.
    if (!Platform::CStorage::CreateDirectories(*folder) || !Platform::CStorage::WriteAtomic(target, bytes))
    {
        Platform::CLog::Error(
            Platform::Format("Bundle {0} could not be written to {1}", filename, target.string()));
        return false;
    }
    return true;
}

// A refused name is ignored silently here, whereas Store logs it.
void CBundleCache::Remove(const std::string& filename, const SHash128& hash) const
{
    if (const std::optional<fs::path> folder = FolderOf(filename))
        Platform::CStorage::Remove(*folder / hash.ToString());
}

// Does not check that the given version is cached; if it is not, the folder ends up empty.
void CBundleCache::ClearOtherVersions(const std::string& filename, const SHash128& hash) const
{
    const std::optional<fs::path> folder = FolderOf(filename);
    std::error_code error;
    // With the error_code overload a missing folder reads as not a directory instead of throwing.
    if (!folder || !fs::is_directory(*folder, error))
        return;
    const std::string keep = hash.ToString();
    // Any name other than the hash's lowercase text is deleted, subfolders with their contents
    // included.
    for (const fs::directory_entry& entry : fs::directory_iterator(*folder, error))
        if (entry.path().filename() != keep)
            fs::remove_all(entry.path(), error);
}
}  // namespace VelmoEngine
