#pragma once

#include <cstdint>
#include <span>

namespace Platform
{
// CRC-32 (IEEE 802.3, the zip and PNG checksum) of the bytes.
uint32_t Crc32(std::span<const uint8_t> bytes);
}  // namespace Platform
