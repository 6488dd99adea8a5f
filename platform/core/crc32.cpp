#include "platform/core/crc32.h"

#include <limits>

#include <zlib.h>

namespace Platform
{
uint32_t Crc32(std::span<const uint8_t> bytes)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes the length as uInt, so feed very large spans in pieces.
    constexpr size_t kChunk = std::numeric_limits<uInt>::max();
    for (size_t offset = 0; offset < bytes.size(); offset += kChunk)
    {
        const size_t length = bytes.size() - offset < kChunk ? bytes.size() - offset : kChunk;
        crc = crc32(crc, bytes.data() + offset, static_cast<uInt>(length));
    }
    return static_cast<uint32_t>(crc);
}
}  // namespace Platform
