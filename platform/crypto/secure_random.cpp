/*
 * Fills a buffer from OpenSSL's generator in pieces that fit an int, stopping at the first
 * failure; an empty buffer succeeds without drawing any bytes.
 */
#include "platform/crypto/secure_random.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace Platform
{
bool CSecureRandom::Fill(std::span<std::uint8_t> bytes)
{
    // RAND_bytes takes an int count.
    while (!bytes.empty())
    {
        const std::size_t count = std::min(bytes.size(), static_cast<std::size_t>(INT_MAX));
        if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
            return false;
        bytes = bytes.subspan(count);
    }
    return true;
}
}  // namespace Platform
