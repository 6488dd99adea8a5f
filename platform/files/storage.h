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
    // True also when there was nothing to remove.
    static bool Remove(const std::filesystem::path& path);

    static std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path);
    // Replaces the file as one step: the bytes go to a temporary file in the same folder, which is
    // flushed to the disk and renamed over the old one. On any failure, or if the process dies
    // part-way, the old file stays as it was.
    static bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

    static std::optional<std::uint64_t> GetFreeSpaceMegabytes(const std::filesystem::path& path);
    // Lets tests pretend a nearly full disk; an empty provider goes back to the real query.
    static void SetFreeSpaceProvider(FreeSpaceProvider provider);
    // Lets tests count the writes; an empty observer stops listening.
    static void SetWriteObserver(WriteObserver observer);
};
}  // namespace Platform
