/*
 * Encrypts and decrypts AES-256-CBC through OpenSSL's EVP interface. Both public calls run the
 * same helper and differ only in its direction flag. A failing step returns an empty optional, so
 * partial output never reaches the caller, and the context is freed on every return path.
 */
#include "platform/crypto/aes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace Platform
{
namespace
{
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One pass of EVP over the whole input; the output has room for one more block of padding.
std::optional<std::vector<std::uint8_t>> RunCbc(bool encrypt,
                                                std::span<const std::uint8_t, CAes::KeySize> key,
                                                std::span<const std::uint8_t, CAes::IvSize> iv,
                                                std::span<const std::uint8_t> input)
{
    // EVP counts in int; staying a block below INT_MAX keeps the cast and the padded total in
    // range.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - CAes::BlockSize)
        return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        return std::nullopt;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          encrypt ? 1 : 0) != 1)
        return std::nullopt;

    // Padding adds 1 to 16 bytes, so 16 bytes of input encrypt to 32, exactly this size.
    std::vector<std::uint8_t> output(input.size() + CAes::BlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    int last = 0;
    // Must follow the update and write where it stopped: encrypting, it emits the padded last
    // block; decrypting, it checks and strips the padding.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        return std::nullopt;
    // Decrypting 32 bytes that carry 20 of text gives 16 from the update and 4 here, so the buffer
    // shrinks to 20.
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}
}  // namespace

std::optional<std::vector<std::uint8_t>> CAes::EncryptCbc(std::span<const std::uint8_t, KeySize> key,
                                                          std::span<const std::uint8_t, IvSize> iv,
                                                          std::span<const std::uint8_t> plaintext)
{
    return RunCbc(true, key, iv, plaintext);
}

std::optional<std::vector<std::uint8_t>> CAes::DecryptCbc(std::span<const std::uint8_t, KeySize> key,
                                                          std::span<const std::uint8_t, IvSize> iv,
                                                          std::span<const std::uint8_t> ciphertext)
{
    return RunCbc(false, key, iv, ciphertext);
}
}  // namespace Platform
