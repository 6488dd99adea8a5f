#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/bundles/bundle_format.h"

namespace VelmoEngine
{
class CBundleArchive;

struct SBundleOpenResult
{
    std::shared_ptr<const CBundleArchive> Archive;  // null on failure
    std::string Error;                              // why it failed
};

// An opened bundle: its entries, checked once when it is opened and read-only after.
class CBundleArchive
{
public:
    // Checks the header, the CRC of the payload, the expected CRC (0 accepts any), every entry's
    // type and name and every JSON text; anything wrong refuses the whole bundle.
    static SBundleOpenResult Open(std::span<const uint8_t> bytes, uint32_t expectedCrc);
    static SBundleOpenResult OpenFile(const std::filesystem::path& path, uint32_t expectedCrc);

    uint32_t Crc() const { return m_crc; }
    const std::vector<SBundleEntry>& Entries() const { return m_entries; }
    // The main asset of that name followed, with subAssets, by its sub-assets; empty when there is none.
    std::span<const SBundleEntry> FindAsset(std::string_view name, bool subAssets) const;

private:
    uint32_t m_crc = 0;
    std::vector<SBundleEntry> m_entries;
};
}  // namespace VelmoEngine
