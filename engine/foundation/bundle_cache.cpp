/*
 * Keeps bundles on disk, with one folder per bundle name under the cache root and in it one file
 * per version, named by the version's hash. The operations get their folder from FolderOf, which
 * refuses when there is no root or the name is not plain; lookups then miss, removals do nothing
 * and Store fails with a log entry. Store writes beside the final name and renames at the end, so
 * a write that fails halfway does not leave a file under the hash.
 */
#include "engine/foundation/bundle_cache.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/foundation/bundle_names.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace VelmoEngine
{
namespace fs = std::filesystem;

namespace
{
constexpr const char* kPartialSuffix = ".part";
}  // namespace

std::optional<fs::path> CBundleCache::FolderOf(const std::string& filename) const
{
    // The name check matters for the join below: an absolute path on the right of / would replace
    // m_root altogether.
    if (m_root.empty() || !IsPlainBundleFileName(filename))
        return std::nullopt;
    return m_root / filename;
}

bool CBundleCache::IsVersionCached(const std::string& filename, const SHash128& hash) const
{
    const std::optional<fs::path> folder = FolderOf(filename);
    std::error_code error;
    return folder && fs::is_regular_file(*folder / hash.ToString(), error);
}

std::optional<std::vector<uint8_t>> CBundleCache::Read(const std::string& filename,
                                                       const SHash128& hash) const
{
    const std::optional<fs::path> folder = FolderOf(filename);
    if (!folder)
        return std::nullopt;
    std::ifstream file(*folder / hash.ToString(), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return std::nullopt;
    // An empty file is a hit with an empty vector, not a miss.
    return bytes;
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
    // += appends to the name without a separator, giving the hash followed by .part in the same
    // folder, so the rename stays within one directory.
    const fs::path partial = fs::path(target) += kPartialSuffix;
    std::error_code error;
    fs::create_directories(*folder, error);
    if (!error)
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the last buffered bytes, so a full disk shows up in the check below
        // rather than after the rename.
        file.close();
        if (!file)
            error = std::make_error_code(std::errc::io_error);
    }
    if (!error)
        fs::rename(partial, target, error);
    if (error)
    {
        std::error_code ignored;
        fs::remove(partial, ignored);
        Platform::CLog::Error(
            Platform::Format("Bundle {0} could not be written to {1}", filename, target.string()));
        return false;
    }
    return true;
}

void CBundleCache::Remove(const std::string& filename, const SHash128& hash) const
{
    if (const std::optional<fs::path> folder = FolderOf(filename))
    {
        std::error_code error;
        fs::remove(*folder / hash.ToString(), error);
    }
}

void CBundleCache::ClearOtherVersions(const std::string& filename, const SHash128& hash) const
{
    const std::optional<fs::path> folder = FolderOf(filename);
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error))
        return;
    const std::string keep = hash.ToString();
    // Leftover partial files go too; if the version to keep is not stored, nothing in the folder
    // is spared.
    for (const fs::directory_entry& entry : fs::directory_iterator(*folder, error))
        if (entry.path().filename() != keep)
            fs::remove_all(entry.path(), error);
}
}  // namespace VelmoEngine
