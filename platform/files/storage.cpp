#include "platform/files/storage.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/core/data_folder.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
namespace
{
constexpr std::uint64_t kBytesPerMegabyte = 1'000'000;

CStorage::FreeSpaceProvider g_freeSpaceProvider;
CStorage::WriteObserver g_writeObserver;

void LogSystemError(std::string_view what, const std::filesystem::path& path, int error)
{
    CLog::Error(Format("{0} {1}: {2}", what, path.string(), std::strerror(error)));
}

// Closes the descriptor and removes the temporary file unless the write went through.
class CTemporaryFile
{
public:
    explicit CTemporaryFile(const std::filesystem::path& target) : m_path(target.string() + ".tmp.XXXXXX")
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
    bool Close()
    {
        if (m_descriptor < 0)
            return true;
        const int result = close(m_descriptor);
        m_descriptor = -1;
        return result == 0;
    }
    void Keep() { m_kept = true; }

private:
    std::string m_path;
    int m_descriptor = -1;
    bool m_kept = false;
};

// Makes the rename itself survive a power cut.
void SyncFolder(const std::filesystem::path& folder)
{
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
    while (statvfs(probe.c_str(), &stats) != 0)
    {
        if (errno != ENOENT || !probe.has_relative_path())
            return std::nullopt;
        probe = probe.parent_path();
        if (probe.empty())
            probe = ".";
    }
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
    std::filesystem::create_directories(path, error);
    if (error)
    {
        CLog::Error(Format("Cannot create folder {0}: {1}", path.string(), error.message()));
        return false;
    }
    return true;
}

bool CStorage::Remove(const std::filesystem::path& path)
{
    std::error_code error;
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
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        LogSystemError("Cannot open", path, errno);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    char buffer[64 * 1024];
    while (in.read(buffer, sizeof(buffer)) || in.gcount() > 0)
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    if (in.bad())
    {
        LogSystemError("Cannot read", path, errno);
        return std::nullopt;
    }
    return bytes;
}

bool CStorage::WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    CTemporaryFile temporary(path);
    if (!temporary.IsOpen())
    {
        LogSystemError("Cannot create a temporary file for", path, errno);
        return false;
    }
    if (!temporary.WriteAll(bytes) || !temporary.Sync() || !temporary.Close())
    {
        LogSystemError("Cannot write", temporary.Path(), errno);
        return false;
    }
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

std::optional<std::uint64_t> CStorage::GetFreeSpaceMegabytes(const std::filesystem::path& path)
{
    return g_freeSpaceProvider ? g_freeSpaceProvider(path) : QueryFreeSpaceMegabytes(path);
}

void CStorage::SetFreeSpaceProvider(FreeSpaceProvider provider)
{
    g_freeSpaceProvider = std::move(provider);
}

void CStorage::SetWriteObserver(WriteObserver observer)
{
    g_writeObserver = std::move(observer);
}
}  // namespace Platform
