#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Platform
{
// The persistent data folder and whole-file access to it. Failures are logged here with the path
// and the system's reason; callers only look at the answer. Main thread only.
class CStorage
{
public:
    enum class EReadStatus : std::int32_t
    {
        Read = 0,
        Missing = 1,
        Unreadable = 2,  // there, but not a regular file, or the system refuses it (logged)
        TooLarge = 3,    // not read at all
    };
    struct SReadResult
    {
        EReadStatus Status = EReadStatus::Missing;
        std::vector<std::uint8_t> Bytes;
    };

    enum class EAccess : std::int32_t
    {
        Read = 0,
        Write = 1,
    };
    // The errno with which the system refuses an access to a path, 0 when it allows it.
    using FaultProvider = std::function<int(EAccess, const std::filesystem::path&)>;
    // Free space of the volume holding the path, in whole megabytes of 1,000,000 bytes; null when
    // it cannot be told.
    using FreeSpaceProvider = std::function<std::optional<std::uint64_t>(const std::filesystem::path&)>;
    // Hears every file that WriteAtomic has written.
    using WriteObserver = std::function<void(const std::filesystem::path&)>;

    // The persistent data folder (CDataFolder): the one set, else SDL's per-user folder for the game.
    static const std::filesystem::path& GetRoot();
    // An empty path goes back to the per-user folder.
    static void SetRoot(std::filesystem::path root);

    static bool Exists(const std::filesystem::path& path);
    static bool CreateDirectories(const std::filesystem::path& path);
    // Gives the file a new name in one step; false (logged) when the system refuses.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // True also when there was nothing to remove.
    static bool Remove(const std::filesystem::path& path);

    static std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path);
    // Reads a regular file of at most maxBytes and never blocks: a folder, a FIFO or a device is not
    // even opened, and a larger file is not read.
    static SReadResult ReadBounded(const std::filesystem::path& path, std::uint64_t maxBytes);
    // Replaces the file as one step: the bytes go to a temporary file in the same folder, which is
    // flushed to the disk and renamed over the old one. On any failure, or if the process dies
    // part-way, the old file stays as it was.
    static bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // Removes the temporary files that WriteAtomic of the path left when the process died part-way;
    // answers how many there were.
    static std::size_t RemoveTemporaryFiles(const std::filesystem::path& path);
    // Whether a file can be made, written and flushed in the folder: a probe file is made and removed.
    static bool CanWriteIn(const std::filesystem::path& folder);

    static std::optional<std::uint64_t> GetFreeSpaceMegabytes(const std::filesystem::path& path);
    // Lets tests pretend a nearly full disk; an empty provider goes back to the real query.
    static void SetFreeSpaceProvider(FreeSpaceProvider provider);
    // Lets tests count the writes; an empty observer stops listening.
    static void SetWriteObserver(WriteObserver observer);
    // Lets tests have the system refuse reads or writes (as it does to a user without the rights,
    // which root never is); an empty provider allows everything again.
    static void SetFaultProvider(FaultProvider provider);
};
}  // namespace Platform
