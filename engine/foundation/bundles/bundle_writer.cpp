/*
 * Collects entries in memory and serialises them into one byte block: a header, then for each
 * entry its type, flags, two lengths, name and data. The payload size and CRC are written as zero
 * first and patched once the entries are in place. The typed Add variants all end in Add, which
 * refuses lengths that do not fit their fields. Numbers are stored low byte first, whatever the
 * machine's byte order.
 */
#include "engine/foundation/bundles/bundle_writer.h"

#include <limits>

#include "platform/core/crc32.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/files/storage.h"

namespace VelmoEngine
{
namespace
{
template <typename T>
void PutLittleEndian(std::vector<uint8_t>& out, T value)
{
    // A 16-bit 0x1234 is pushed as 0x34, then 0x12.
    for (size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
}

template <typename T>
void SetLittleEndian(std::vector<uint8_t>& out, size_t offset, T value)
{
    // Overwrites in place without growing the vector, so the bytes from offset to offset +
    // sizeof(T) must already exist.
    for (size_t i = 0; i < sizeof(T); ++i)
        out[offset + i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
}

std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}
}  // namespace

CBundleWriter& CBundleWriter::Add(SBundleEntry entry)
{
    // The lengths are stored in 16 and 32 bits; a longer entry would corrupt the file.
    if (entry.Name.size() > std::numeric_limits<uint16_t>::max() ||
        entry.Data.size() > std::numeric_limits<uint32_t>::max())
    {
        Platform::CLog::Error(Platform::Format("Bundle item {0} is too large to be written", entry.Name));
        // The refused entry is dropped and the chain goes on, so the log is the only sign of it.
        return *this;
    }
    m_entries.push_back(std::move(entry));
    return *this;
}

CBundleWriter& CBundleWriter::AddJson(std::string name, const std::string& json, bool subAsset)
{
    return Add({EBundleItemType::Json, subAsset, std::move(name), Bytes(json)});
}

CBundleWriter& CBundleWriter::AddBytes(std::string name, std::vector<uint8_t> bytes, bool subAsset)
{
    return Add({EBundleItemType::Bytes, subAsset, std::move(name), std::move(bytes)});
}

CBundleWriter& CBundleWriter::AddTemplate(std::string name, const std::string& templatePath, bool subAsset)
{
    return Add({EBundleItemType::Template, subAsset, std::move(name), Bytes(templatePath)});
}

CBundleWriter& CBundleWriter::AddScene(std::string name, const std::string& sceneName, bool subAsset)
{
    return Add({EBundleItemType::Scene, subAsset, std::move(name), Bytes(sceneName)});
}

std::vector<uint8_t> CBundleWriter::Build() const
{
    std::vector<uint8_t> out(kBundleMagic, kBundleMagic + sizeof kBundleMagic);
    PutLittleEndian<uint16_t>(out, kBundleFormatVersion);
    PutLittleEndian<uint16_t>(out, 0);
    PutLittleEndian<uint32_t>(out, static_cast<uint32_t>(m_entries.size()));
    // The two 16-bit fields and the count take 8 bytes, so after a four-byte magic this field
    // starts at offset 12 and the CRC at 16. Adding or reordering header fields means changing the
    // offsets used below.
    PutLittleEndian<uint32_t>(out, 0);  // payload size, filled below
    PutLittleEndian<uint32_t>(out, 0);  // CRC, filled below
    for (const SBundleEntry& entry : m_entries)
    {
        out.push_back(static_cast<uint8_t>(entry.Type));
        out.push_back(entry.IsSubAsset ? kBundleSubAssetFlag : 0);
        PutLittleEndian<uint16_t>(out, static_cast<uint16_t>(entry.Name.size()));
        PutLittleEndian<uint32_t>(out, static_cast<uint32_t>(entry.Data.size()));
        out.insert(out.end(), entry.Name.begin(), entry.Name.end());
        out.insert(out.end(), entry.Data.begin(), entry.Data.end());
    }
    // The span points into out, so nothing may be appended until the CRC is taken. It starts after
    // the header, so patching the header does not change the checksum.
    const std::span<const uint8_t> payload(out.data() + kBundleHeaderSize, out.size() - kBundleHeaderSize);
    SetLittleEndian<uint32_t>(out, 12, static_cast<uint32_t>(payload.size()));
    SetLittleEndian<uint32_t>(out, 16, Platform::Crc32(payload));
    return out;
}

bool CBundleWriter::WriteFile(const std::filesystem::path& path) const
{
    if (!Platform::CStorage::WriteAtomic(path, Build()))
    {
        Platform::CLog::Error(Platform::Format("Bundle file {0} could not be written", path.string()));
        return false;
    }
    return true;
}
}  // namespace VelmoEngine
