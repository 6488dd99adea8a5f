#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Platform
{
// AES-256 in CBC mode with PKCS7 padding.
class CAes
{
public:
    static constexpr std::size_t KeySize = 32;    // [Units: bytes]
    static constexpr std::size_t IvSize = 16;     // [Units: bytes]
    static constexpr std::size_t BlockSize = 16;  // [Units: bytes]

    // Null only when the cipher library fails.
    static std::optional<std::vector<std::uint8_t>> EncryptCbc(std::span<const std::uint8_t, KeySize> key,
                                                               std::span<const std::uint8_t, IvSize> iv,
                                                               std::span<const std::uint8_t> plaintext);
    // Null for a ciphertext that is not whole blocks or whose padding is broken (e.g. a wrong key).
    static std::optional<std::vector<std::uint8_t>> DecryptCbc(std::span<const std::uint8_t, KeySize> key,
                                                               std::span<const std::uint8_t, IvSize> iv,
                                                               std::span<const std::uint8_t> ciphertext);
};
}  // namespace Platform
