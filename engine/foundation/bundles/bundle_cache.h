#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/foundation/bundles/bundle_hash.h"

namespace VelmoEngine
{
// The versioned cache of downloaded bundles: <root>/<file name>/<hash>, one file per version.
// File names that are not plain file names are refused, so nothing is read or written outside
// the root. Only checked bundles are stored.
class CBundleCache
{
public:
    CBundleCache() = default;
    explicit CBundleCache(std::filesystem::path root) : m_root(std::move(root)) {}

    // Empty until the game sets it (a folder below the persistent data folder).
    const std::filesystem::path& Root() const { return m_root; }

    bool IsVersionCached(const std::string& filename, const SHash128& hash) const;
    std::optional<std::vector<uint8_t>> Read(const std::string& filename, const SHash128& hash) const;
    // Writes through a temporary file, so a failed write never leaves a half version. False (logged) on
    // failure.
    bool Store(const std::string& filename, const SHash128& hash, std::span<const uint8_t> bytes) const;
    // Drops one version, e.g. one that no longer passes its check.
    void Remove(const std::string& filename, const SHash128& hash) const;
    // Drops every cached version of the file but the given one.
    void ClearOtherVersions(const std::string& filename, const SHash128& hash) const;

private:
    std::optional<std::filesystem::path> FolderOf(const std::string& filename) const;

    std::filesystem::path m_root;
};
}  // namespace VelmoEngine
