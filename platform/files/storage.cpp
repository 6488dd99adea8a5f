/*
 * Reads files up to a size cap, replaces files in one step, and wraps folder, rename, removal and
 * free-space calls so that failures come back as return values. A write goes to a CTemporaryFile
 * beside the target, is synced and closed, and is then renamed over it before the folder is
 * synced. Three process-wide hooks can replace the free-space query, watch finished writes, or
 * make reads, writes and renames fail on purpose.
 */
#include "platform/files/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <string>

#include "platform/core/data_folder.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
namespace
{
constexpr std::uint64_t kBytesPerMegabyte = 1'000'000;
constexpr const char* kTemporarySuffix = ".tmp.";
constexpr std::size_t kTemporaryUniqueLength = 6;  // the XXXXXX of mkstemp
constexpr const char* kWriteProbeName = ".write-probe";

CStorage::FreeSpaceProvider g_freeSpaceProvider;
CStorage::WriteObserver g_writeObserver;
CStorage::FaultProvider g_faultProvider;

// Zero means carry on; any other value is treated as an errno and reported like a real failure.
int Fault(CStorage::EAccess access, const std::filesystem::path& path)
{
    return g_faultProvider ? g_faultProvider(access, path) : 0;
}

void LogSystemError(std::string_view what, const std::filesystem::path& path, int error)
{
    CLog::Error(Format("{0} {1}: {2}", what, path.string(), std::strerror(error)));
}

// Closes the descriptor and removes the temporary file unless the write went through.
class CTemporaryFile
{
public:
    // The file sits beside its target because rename cannot move a file across file systems. For
    // "save.dat" the template is "save.dat.tmp.XXXXXX", and mkstemp overwrites the X characters in
    // m_path itself.
    explicit CTemporaryFile(const std::filesystem::path& target)
        : m_path(target.string() + kTemporarySuffix + std::string(kTemporaryUniqueLength, 'X'))
    {
        m_descriptor = mkstemp(m_path.data());
    }
    ~CTemporaryFile()
    {
        Close();
        if (!m_kept)
            unlink(m_path.c_str());
    }
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;

    bool IsOpen() const { return m_descriptor >= 0; }
    const std::string& Path() const { return m_path; }

    bool WriteAll(std::span<const std::uint8_t> bytes)
    {
        // write may take fewer bytes than asked: if 4 of 10 go through, the next call gets the
        // last 6. A call interrupted by a signal is simply repeated.
        while (!bytes.empty())
        {
            const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        }
        return true;
    }
    bool Sync() { return fsync(m_descriptor) == 0; }
    // The descriptor is forgotten even when close fails, so the destructor's second call cannot
    // close a number that has been reused meanwhile. Closing again returns true.
    bool Close()
    {
        if (m_descriptor < 0)
            return true;
        const int result = close(m_descriptor);
        m_descriptor = -1;
        return result == 0;
    }
    // Called after the rename, when the temporary name is gone and the destructor has nothing left
    // to unlink.
    void Keep() { m_kept = true; }

private:
    std::string m_path;
    int m_descriptor = -1;
    bool m_kept = false;
};

// Owns a descriptor for reading, so each early return in ReadBounded closes it. Get is negative
// when the open failed.
class CReadDescriptor
{
public:
    // Non-blocking, so a FIFO swapped in after the check cannot hold the game.
    explicit CReadDescriptor(const std::filesystem::path& path)
        : m_descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY))
    {
    }
    ~CReadDescriptor()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }
    CReadDescriptor(const CReadDescriptor&) = delete;
    CReadDescriptor& operator=(const CReadDescriptor&) = delete;

    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

// Makes the rename itself survive a power cut.
void SyncFolder(const std::filesystem::path& folder)
{
    // An empty folder means the target was named relative to the current one. Errors are not
    // reported, since the new file is already in place by now.
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

std::optional<std::uint64_t> QueryFreeSpaceMegabytes(const std::filesystem::path& path)
{
    // A folder that is not made yet lies on the volume of its nearest existing parent.
    std::filesystem::path probe = path.empty() ? std::filesystem::path(".") : path;
    struct statvfs stats
    {
    };
    // Climbs one parent at a time while the path does not exist: for /data/game/saves with only
    // /data present, the third query answers. Any other error, or reaching the root without an
    // answer, gives no value.
    while (statvfs(probe.c_str(), &stats) != 0)
    {
        if (errno != ENOENT || !probe.has_relative_path())
            return std::nullopt;
        probe = probe.parent_path();
        if (probe.empty())
            probe = ".";
    }
    // Free blocks are counted in units of f_frsize and widened to 64 bits before multiplying:
    // 500,000 blocks of 4,096 bytes give 2,048 megabytes. Fractions are dropped.
    return static_cast<std::uint64_t>(stats.f_bavail) * stats.f_frsize / kBytesPerMegabyte;
}
}  // namespace

const std::filesystem::path& CStorage::GetRoot()
{
    return CDataFolder::Get();
}

void CStorage::SetRoot(std::filesystem::path root)
{
    if (root.empty())
        CDataFolder::Reset();
    else
        CDataFolder::Set(root);
}

bool CStorage::Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool CStorage::CreateDirectories(const std::filesystem::path& path)
{
    std::error_code error;
    // The call returns false for a folder that already exists, so only the error code tells a
    // failure.
    std::filesystem::create_directories(path, error);
    if (error)
    {
        CLog::Error(Format("Cannot create folder {0}: {1}", path.string(), error.message()));
        return false;
    }
    return true;
}

bool CStorage::Rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // The fault is looked up for the destination, not the source.
    if (const int fault = Fault(EAccess::Write, to))
    {
        LogSystemError("Cannot rename to", to, fault);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error)
    {
        CLog::Error(Format("Cannot rename {0} to {1}: {2}", from.string(), to.string(), error.message()));
        return false;
    }
    return true;
}

bool CStorage::Remove(const std::filesystem::path& path)
{
    std::error_code error;
    // A path that does not exist sets no error, so removing it counts as success.
    std::filesystem::remove(path, error);
    if (error)
    {
        CLog::Error(Format("Cannot remove {0}: {1}", path.string(), error.message()));
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> CStorage::ReadAll(const std::filesystem::path& path)
{
    // The largest possible cap effectively lifts the size limit. A missing file is logged here
    // because ReadBounded stays silent about it, which suits callers that expect it may be absent.
    SReadResult result = ReadBounded(path, std::numeric_limits<std::uint64_t>::max());
    if (result.Status == EReadStatus::Missing)
        LogSystemError("Cannot open", path, ENOENT);
    if (result.Status != EReadStatus::Read)
        return std::nullopt;
    return std::move(result.Bytes);
}

CStorage::SReadResult CStorage::ReadBounded(const std::filesystem::path& path, std::uint64_t maxBytes)
{
    const auto unreadable = [&path](std::string_view what, int error)
    {
        LogSystemError(what, path, error);
        return SReadResult{EReadStatus::Unreadable, {}};
    };
    if (const int fault = Fault(EAccess::Read, path))
        return unreadable("Cannot open", fault);
    struct stat info
    {
    };
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? SReadResult{} : unreadable("Cannot open", errno);
    // Checked before opening, because merely opening a device can have side effects.
    if (!S_ISREG(info.st_mode))
    {
        CLog::Error(Format("Cannot read {0}: it is not a regular file", path.string()));
        return {EReadStatus::Unreadable, {}};
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        return {EReadStatus::TooLarge, {}};

    const CReadDescriptor file(path);
    if (file.Get() < 0)
        return errno == ENOENT ? SReadResult{} : unreadable("Cannot open", errno);
    // Checked again on the open descriptor, since the path may have come to name something else
    // after the first check.
    if (fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return unreadable("Cannot read", EINVAL);

    // The file may still grow while it is read; no more than one byte past the cap is ever held.
    SReadResult result{EReadStatus::Read, {}};
    std::uint8_t buffer[64 * 1024];
    // With maxBytes 10, ten bytes read still allow one more read, whose count of 0 proves the end.
    // If an eleventh byte arrives, the size becomes 11 and the result is TooLarge.
    while (result.Bytes.size() <= maxBytes)
    {
        const ssize_t count = read(file.Get(), buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return unreadable("Cannot read", errno);
        if (count == 0)
            return result;
        const std::uint64_t left = maxBytes - result.Bytes.size();
        // left + 1 is computed only when count exceeds left, so it cannot overflow even with the
        // largest cap.
        const std::size_t room = static_cast<std::uint64_t>(count) <= left
                                     ? static_cast<std::size_t>(count)
                                     : static_cast<std::size_t>(left + 1);
        result.Bytes.insert(result.Bytes.end(), buffer, buffer + room);
    }
    return {EReadStatus::TooLarge, {}};
}

bool CStorage::WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    if (const int fault = Fault(EAccess::Write, path))
    {
        LogSystemError("Cannot write", path, fault);
        return false;
    }
    CTemporaryFile temporary(path);
    if (!temporary.IsOpen())
    {
        LogSystemError("Cannot create a temporary file for", path, errno);
        return false;
    }
    // The data has to reach the disk before the rename, or a power cut could leave the target's
    // name on a partial file. Closing here, not in the destructor, lets a late write error stop
    // the replacement.
    if (!temporary.WriteAll(bytes) || !temporary.Sync() || !temporary.Close())
    {
        LogSystemError("Cannot write", temporary.Path(), errno);
        return false;
    }
    // rename swaps the name in one step, so a reader opening the path finds either the whole old
    // file or the whole new one.
    if (std::rename(temporary.Path().c_str(), path.c_str()) != 0)
    {
        LogSystemError("Cannot replace", path, errno);
        return false;
    }
    temporary.Keep();
    SyncFolder(path.parent_path());
    if (g_writeObserver)
        g_writeObserver(path);
    return true;
}

std::size_t CStorage::RemoveTemporaryFiles(const std::filesystem::path& path)
{
    const std::string prefix = path.filename().string() + kTemporarySuffix;
    std::error_code error;
    std::size_t removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error))
    {
        const std::string name = entry.path().filename().string();
        // Accepts just the shape CTemporaryFile gives its names: for "save.dat",
        // "save.dat.tmp.a1B2c3" matches and "save.dat.tmp.a1" does not. A write to the same path
        // that is still under way would match too, so none may be running.
        if (name.size() == prefix.size() + kTemporaryUniqueLength && name.starts_with(prefix) &&
            entry.is_regular_file(error) && Remove(entry.path()))
            ++removed;
    }
    return removed;
}

bool CStorage::CanWriteIn(const std::filesystem::path& folder)
{
    const std::filesystem::path probe = folder / kWriteProbeName;
    if (const int fault = Fault(EAccess::Write, probe))
    {
        LogSystemError("Cannot write in", folder, fault);
        return false;
    }
    // Writing and syncing a real byte also reveals a full disk or a read-only mount, which
    // permission bits would not show. Keep is not called, so the destructor removes the probe.
    CTemporaryFile temporary(probe);
    const std::uint8_t byte = 0;
    if (!temporary.IsOpen() || !temporary.WriteAll({&byte, 1}) || !temporary.Sync() || !temporary.Close())
    {
        LogSystemError("Cannot write in", folder, errno);
        return false;
    }
    return true;
}

std::optional<std::uint64_t> CStorage::GetFreeSpaceMegabytes(const std::filesystem::path& path)
{
    return g_freeSpaceProvider ? g_freeSpaceProvider(path) : QueryFreeSpaceMegabytes(path);
}

// An empty provider brings back the real query.
void CStorage::SetFreeSpaceProvider(FreeSpaceProvider provider)
{
    g_freeSpaceProvider = std::move(provider);
}

void CStorage::SetWriteObserver(WriteObserver observer)
{
    g_writeObserver = std::move(observer);
}

void CStorage::SetFaultProvider(FaultProvider provider)
{
    g_faultProvider = std::move(provider);
}
}  // namespace Platform
