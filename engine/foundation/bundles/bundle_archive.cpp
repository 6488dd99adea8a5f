/*
 * Turns the bytes of a bundle file into a read-only archive, or into an error text with a null
 * archive. Open settles the header and checksums first, then walks the payload through a
 * bounds-checked reader and passes each entry to CheckEntry before storing it. The caller receives
 * the archive only after the last entry has passed. FindAsset relies on the stored order, in which
 * sub-assets directly follow their main asset.
 */
#include "engine/foundation/bundles/bundle_archive.h"

#include "platform/files/storage.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/foundation/bundles/bundle_names.h"
#include "platform/core/crc32.h"
#include "platform/core/format.h"

namespace VelmoEngine
{
namespace
{
// Reads little-endian numbers and byte runs, refusing to run past the end.
class CReader
{
public:
    explicit CReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    // Assembles the value byte by byte, so the result does not depend on the host's byte order:
    // 0x34 0x12 read as uint16_t gives 0x1234. On failure neither the output nor the offset
    // changes.
    template <typename T>
    bool Read(T& out)
    {
        if (Remaining() < sizeof(T))
            return false;
        uint64_t value = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<uint64_t>(m_bytes[m_offset + i]) << (8 * i);
        out = static_cast<T>(value);
        m_offset += sizeof(T);
        return true;
    }

    // The result is a view into the reader's bytes, not a copy. Count is compared with what is
    // left rather than added to the offset, so a huge length from the file cannot wrap around.
    bool Take(size_t count, std::span<const uint8_t>& out)
    {
        if (Remaining() < count)
            return false;
        out = m_bytes.subspan(m_offset, count);
        m_offset += count;
        return true;
    }

    // Cannot underflow: Read and Take advance the offset only after checking that enough bytes are
    // left.
    size_t Remaining() const { return m_bytes.size() - m_offset; }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_offset = 0;
};

SBundleOpenResult Refuse(std::string error)
{
    return {nullptr, std::move(error)};
}

// Relies on Json and Scene being the lowest and highest usable values with no gaps between. A type
// added after Scene is refused until this bound moves.
bool IsKnownType(uint8_t type)
{
    return type >= static_cast<uint8_t>(EBundleItemType::Json) &&
           type <= static_cast<uint8_t>(EBundleItemType::Scene);
}

// Why the entry cannot be used, or empty.
std::string CheckEntry(const SBundleEntry& entry)
{
    if (!IsSafeBundleItemName(entry.Name))
        return Platform::Format("item name \"{0}\" is not a safe relative name", entry.Name);
    switch (entry.Type)
    {
        case EBundleItemType::Json:
            // accept reports bad text without throwing; CBundleItem::Make later parses the same
            // bytes with no error handling of its own.
            if (!nlohmann::json::accept(entry.Data.begin(), entry.Data.end()))
                return Platform::Format("item {0} is not valid JSON", entry.Name);
            break;
        case EBundleItemType::Template:
        case EBundleItemType::Scene:
            if (entry.Data.empty())
                return Platform::Format("item {0} names no template or scene", entry.Name);
            break;
        // Bytes items may hold anything, including nothing.
        default:
            break;
    }
    return {};
}
}  // namespace

SBundleOpenResult CBundleArchive::Open(std::span<const uint8_t> bytes, uint32_t expectedCrc)
{
    CReader header(bytes);
    std::span<const uint8_t> magic;
    uint16_t version = 0;
    uint16_t reserved = 0;
    uint32_t count = 0;
    uint32_t payloadSize = 0;
    uint32_t crc = 0;
    // Take must come first: when it fails, magic is still an empty span and memcmp is not reached.
    if (!header.Take(sizeof kBundleMagic, magic) ||
        std::memcmp(magic.data(), kBundleMagic, sizeof kBundleMagic) != 0)
        return Refuse("not a bundle file");
    if (!header.Read(version) || !header.Read(reserved) || !header.Read(count) || !header.Read(payloadSize) ||
        !header.Read(crc))
        return Refuse("the header is cut short");
    if (version != kBundleFormatVersion)
        return Refuse(Platform::Format("format version {0} is not supported", version));
    if (payloadSize != header.Remaining())
        return Refuse(Platform::Format("the payload is {0} bytes, the header says {1}", header.Remaining(),
                                       payloadSize));
    // The reads above consumed 4+2+2+4+4+4 = 20 bytes, so this offset is within the input and the
    // payload is exactly what the header reader has left.
    const std::span<const uint8_t> payload = bytes.subspan(kBundleHeaderSize);
    if (Platform::Crc32(payload) != crc)
        return Refuse("the payload does not match its CRC");
    // The payload already matches its own header here; this tells whether it is the build the
    // caller asked for.
    if (expectedCrc != 0 && crc != expectedCrc)
        return Refuse(Platform::Format("CRC {0} is not the expected {1}", crc, expectedCrc));

    auto archive = std::make_shared<CBundleArchive>();
    archive->m_crc = crc;
    CReader reader(payload);
    // Only main assets need unique names, because FindAsset looks up by them. Sub-assets may
    // repeat a name.
    std::set<std::string, std::less<>> mainNames;
    // The count is used only as a loop limit, never to reserve memory, so an oversized one simply
    // ends in a "cut short" refusal.
    for (uint32_t i = 0; i < count; ++i)
    {
        uint8_t type = 0;
        uint8_t flags = 0;
        uint16_t nameLength = 0;
        uint32_t dataLength = 0;
        std::span<const uint8_t> name;
        std::span<const uint8_t> data;
        if (!reader.Read(type) || !reader.Read(flags) || !reader.Read(nameLength) ||
            !reader.Read(dataLength) || !reader.Take(nameLength, name) || !reader.Take(dataLength, data))
            return Refuse(Platform::Format("entry {0} is cut short", i));
        if (!IsKnownType(type))
            return Refuse(Platform::Format("entry {0} has the unknown type {1}", i, static_cast<int>(type)));
        SBundleEntry entry{static_cast<EBundleItemType>(type), (flags & kBundleSubAssetFlag) != 0,
                           std::string(name.begin(), name.end()),
                           std::vector<uint8_t>(data.begin(), data.end())};
        if (const std::string problem = CheckEntry(entry); !problem.empty())
            return Refuse(problem);
        // Guarantees that the first stored entry is a main asset, so every sub-asset has an owner
        // before it.
        if (entry.IsSubAsset && archive->m_entries.empty())
            return Refuse(Platform::Format("sub-asset {0} has no main asset before it", entry.Name));
        if (!entry.IsSubAsset && !mainNames.insert(entry.Name).second)
            return Refuse(Platform::Format("item {0} is in the bundle twice", entry.Name));
        archive->m_entries.push_back(std::move(entry));
    }
    // Catches a count that is too small for the payload.
    if (reader.Remaining() != 0)
        return Refuse("bytes follow the last entry");
    return {std::move(archive), {}};
}

// The buffer may go away on return, since Open copies names and data into the entries.
SBundleOpenResult CBundleArchive::OpenFile(const std::filesystem::path& path, uint32_t expectedCrc)
{
    const std::optional<std::vector<uint8_t>> bytes = Platform::CStorage::ReadAll(path);
    if (!bytes)
        return Refuse(Platform::Format("{0} cannot be read", path.string()));
    return Open(*bytes, expectedCrc);
}

// The span points into this archive's entries, so it is valid only while the archive lives. With
// entries A, a1, a2, B, where a1 and a2 are sub-assets, asking for A gives three entries with
// subAssets and one without; asking for a1 gives none.
std::span<const SBundleEntry> CBundleArchive::FindAsset(std::string_view name, bool subAssets) const
{
    const auto main = std::find_if(m_entries.begin(), m_entries.end(),
                                   [name](const SBundleEntry& e) { return !e.IsSubAsset && e.Name == name; });
    if (main == m_entries.end())
        return {};
    auto end = std::next(main);
    if (subAssets)
        while (end != m_entries.end() && end->IsSubAsset)
            ++end;
    return {main, end};
}
}  // namespace VelmoEngine
