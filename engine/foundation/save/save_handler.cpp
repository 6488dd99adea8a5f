/*
 * Turns record text into an encrypted file and back. Saving goes through SaveText, which encrypts,
 * assembles header and body in memory and hands the finished bytes to storage in one write;
 * loading goes through ReadStep, which the text loads share and which checks the header before it
 * decrypts. Both directions depend on the same password lookup, key derivation and byte offsets,
 * so a change on one side has to be matched on the other or existing files stop loading. The class
 * keeps no data between calls; the password is looked up again whenever one is needed.
 */
#include "engine/foundation/save/save_handler.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <span>
#include <vector>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/secure_random.h"
#include "platform/files/resource_files.h"
#include "platform/files/storage.h"

namespace VelmoEngine
{
namespace
{
constexpr std::int64_t kBytesPerMegabyte = 1'000'000;

struct SSaveSettings
{
    std::string Password;
};
PEXORA_JSON_RECORD(SSaveSettings, Password)

using CKey = std::array<std::uint8_t, Platform::CAes::KeySize>;

// Encrypt and Decrypt both derive the key here, so changing this rule makes existing saves
// undecryptable. A 10-byte password fills bytes 0 to 9 and leaves bytes 10 to 31 at the zero that
// the initialiser gave them.
CKey MakeKey(std::string_view password)
{
    CKey key{};
    std::copy_n(password.begin(), std::min(password.size(), key.size()), key.begin());
    return key;
}

std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The caller must make sure that offset + 4 lies within the file. The bytes 2C 01 00 00 give 0x2C
// + (0x01 << 8) = 300, whatever the byte order of the machine; FF FF FF FF gives -1, which is why
// lengths read here are tested for a negative sign.
std::int32_t ReadInt32(std::span<const std::uint8_t> file, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(file[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(value);
}

// Going through unsigned keeps the bit pattern of a negative number, so ReadInt32 gets the same
// value back.
void AppendInt32(std::vector<std::uint8_t>& file, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        file.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void Append(std::vector<std::uint8_t>& file, std::span<const std::uint8_t> bytes)
{
    file.insert(file.end(), bytes.begin(), bytes.end());
}

void LogCorrupted(std::string_view fileName, std::string_view reason)
{
    Platform::CLog::Warning(Platform::Format("Save file {0} is damaged: {1}", fileName, reason));
}
}  // namespace

// A std::string argument selects this overload rather than the template, so the text comes back
// unparsed.
ESaveHandlerResult CSaveHandler::Load(std::string_view fileName, std::string& rawJson) const
{
    return Load(fileName, rawJson, false);
}

ESaveHandlerResult CSaveHandler::Load(std::string_view fileName, std::string& rawJson,
                                      bool checkVersion) const
{
    std::int32_t version = 0;
    return ReadStep(fileName, rawJson, version, checkVersion);
}

// A version other than GetVersion() is no failure here; the caller gets the number and decides.
ESaveHandlerResult CSaveHandler::LoadWithVersion(std::string_view fileName, std::string& rawJson,
                                                 std::int32_t& version) const
{
    return ReadStep(fileName, rawJson, version, false);
}

ESaveHandlerResult CSaveHandler::ReadStep(std::string_view fileName, std::string& rawJson,
                                          std::int32_t& version, bool checkVersion) const
{
    using Platform::CStorage;
    using Platform::Format;
    // Cleared first, so the early returns below leave an empty text instead of the caller's old
    // one.
    rawJson.clear();
    version = 0;
    try
    {
        const CStorage::SReadResult read = CStorage::ReadBounded(GetFilePath(fileName), MaxFileSize);
        switch (read.Status)
        {
            case CStorage::EReadStatus::Missing:
                return ESaveHandlerResult::FileDoesNotExist;
            case CStorage::EReadStatus::Unreadable:
                return ESaveHandlerResult::FileUnreadable;
            case CStorage::EReadStatus::TooLarge:
                LogCorrupted(fileName, Format("larger than {0} bytes", MaxFileSize));
                return ESaveHandlerResult::FileCorrupted;
            case CStorage::EReadStatus::Read:
                break;
        }

        // The spans and text views below point into read.Bytes, so read has to stay alive until
        // Decrypt has returned.
        const std::span<const std::uint8_t> file(read.Bytes);
        // 20 bytes are enough for the length at 12 and the version at 16; the IV length needs 24
        // and is tested further down, after the version check.
        if (file.size() < SaveIndexIVLength)
        {
            LogCorrupted(fileName, Format("only {0} bytes", file.size()));
            return ESaveHandlerResult::FileCorrupted;
        }
        const std::int32_t length = ReadInt32(file, SaveIndexFileLength);
        // A truncated or extended file fails here: a 200-byte save cut to 150 still says 200.
        if (length < 0 || static_cast<std::size_t>(length) != file.size())
        {
            LogCorrupted(fileName, Format("{0} bytes, its header says {1}", file.size(), length));
            return ESaveHandlerResult::FileCorrupted;
        }
        // Set before decryption, so LoadWithVersion reports the number even if a later step fails.
        version = ReadInt32(file, SaveIndexVersion);
        if (checkVersion && version != GetVersion())
        {
            LogCorrupted(fileName, Format("format version {0}, expected {1}", version, GetVersion()));
            return ESaveHandlerResult::FileCorrupted;
        }

        // The IV length comes from the file: it is checked against the file before any text is cut.
        if (file.size() < SaveIndexIV)
        {
            LogFailure("Loading", fileName, "the file ends before the IV length");
            return ESaveHandlerResult::UnknownProblem;
        }
        const std::int32_t ivLength = ReadInt32(file, SaveIndexIVLength);
        // The size is at least 24 here, so the subtraction cannot wrap. In a 200-byte file an IV
        // length up to 176 passes, and 177 is refused before subspan could run past the end.
        if (ivLength < 0 || static_cast<std::size_t>(ivLength) > file.size() - SaveIndexIV)
        {
            LogFailure("Loading", fileName, Format("the IV length {0} points outside the file", ivLength));
            return ESaveHandlerResult::UnknownProblem;
        }
        const std::string_view ivText = AsText(file.subspan(SaveIndexIV, static_cast<std::size_t>(ivLength)));
        const std::string_view cipherText =
            AsText(file.subspan(SaveIndexIV + static_cast<std::size_t>(ivLength)));

        // Looked up only after the header checks, so a missing file or a broken header gets its
        // own result even when no password is set.
        const std::string password = GetPassword();
        if (password.empty())
            return ESaveHandlerResult::UnknownProblem;
        std::optional<std::string> plainText = Decrypt(cipherText, ivText, password);
        if (!plainText)
        {
            LogFailure("Loading", fileName,
                       "it does not decrypt (damaged, or written with another password)");
            return ESaveHandlerResult::UnknownProblem;
        }
        rawJson = std::move(*plainText);
        return ESaveHandlerResult::NoProblemDetected;
    }
    catch (const std::exception& exception)
    {
        rawJson.clear();
        LogFailure("Loading", fileName, exception.what());
        return ESaveHandlerResult::UnknownProblem;
    }
}

// Does not catch exceptions itself; Save calls it inside its try block and turns them into
// UnknownProblem. The checks that may refuse the save come before the write, so a refusal does not
// touch the old file.
ESaveHandlerResult CSaveHandler::SaveText(const std::string& json, std::string_view fileName) const
{
    const std::filesystem::path folder = GetDirectoryPath();
    if (!Platform::CStorage::CreateDirectories(folder))
        return ESaveHandlerResult::UnknownProblem;

    const std::string password = GetPassword();
    if (password.empty())
        return ESaveHandlerResult::UnknownProblem;
    const std::optional<SEncryptedTextAES> encrypted = Encrypt(json, password);
    const std::optional<std::array<std::uint8_t, GarbageSize>> garbage = GetGarbage();
    if (!encrypted || !garbage)
    {
        LogFailure("Saving", fileName, "no random bytes or cipher");
        return ESaveHandlerResult::UnknownProblem;
    }

    // The 24 header bytes plus both texts: an IV text of 24 and a ciphertext of 152 characters
    // make 24 + 24 + 152 = 200.
    const std::size_t total = SaveIndexIV + encrypted->IV.size() + encrypted->EncryptedText.size();
    // The length field is a signed 32-bit number; a larger total would not survive the cast below,
    // and the file would fail the length check on loading.
    if (total > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    {
        LogFailure("Saving", fileName, Platform::Format("{0} bytes do not fit the length field", total));
        return ESaveHandlerResult::UnknownProblem;
    }
    if (!IsEnoughSpace(folder, static_cast<std::int64_t>(total)))
    {
        Platform::CLog::Warning(Platform::Format(
            "Not enough free space to save {0} ({1} bytes); the old file is kept", fileName, total));
        return ESaveHandlerResult::NotEnoughSpace;
    }

    std::vector<std::uint8_t> file;
    file.reserve(total);
    // This order is the file layout: filler 0-11, total 12-15, version 16-19, IV length 20-23,
    // then the two texts. ReadStep finds the fields by those fixed offsets, so the calls must not
    // be reordered.
    Append(file, *garbage);
    AppendInt32(file, static_cast<std::int32_t>(total));
    AppendInt32(file, GetVersion());
    AppendInt32(file, static_cast<std::int32_t>(encrypted->IV.size()));
    Append(file, AsBytes(encrypted->IV));
    Append(file, AsBytes(encrypted->EncryptedText));

    if (!Platform::CStorage::WriteAtomic(GetFilePath(fileName), file))
        return ESaveHandlerResult::UnknownProblem;
    return ESaveHandlerResult::NoProblemDetected;
}

std::optional<SEncryptedTextAES> CSaveHandler::Encrypt(std::string_view plainText, std::string_view password)
{
    std::array<std::uint8_t, Platform::CAes::IvSize> iv{};
    if (!Platform::CSecureRandom::Fill(iv))
        return std::nullopt;
    const CKey key = MakeKey(password);
    const std::optional<std::vector<std::uint8_t>> cipher =
        Platform::CAes::EncryptCbc(key, iv, AsBytes(plainText));
    if (!cipher)
        return std::nullopt;
    return SEncryptedTextAES{Platform::CBase64::Encode(iv), Platform::CBase64::Encode(*cipher)};
}

std::optional<std::string> CSaveHandler::Decrypt(std::string_view encryptedText, std::string_view iv,
                                                 std::string_view password)
{
    const std::optional<std::vector<std::uint8_t>> ivBytes = Platform::CBase64::Decode(iv);
    const std::optional<std::vector<std::uint8_t>> cipher = Platform::CBase64::Decode(encryptedText);
    // The size is tested before the fixed-size span below is built, because that span takes it for
    // granted that 16 bytes are there.
    if (!ivBytes || ivBytes->size() != Platform::CAes::IvSize || !cipher)
        return std::nullopt;
    const CKey key = MakeKey(password);
    const std::optional<std::vector<std::uint8_t>> plain = Platform::CAes::DecryptCbc(
        key, std::span<const std::uint8_t, Platform::CAes::IvSize>(ivBytes->data(), Platform::CAes::IvSize),
        *cipher);
    if (!plain)
        return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

std::optional<std::string> CSaveHandler::Decrypt(const SEncryptedTextAES& record, std::string_view password)
{
    return Decrypt(record.EncryptedText, record.IV, password);
}

bool CSaveHandler::IsEnoughSpace(const std::filesystem::path& filePath, std::int64_t bytes)
{
    const std::optional<std::uint64_t> freeMegabytes = Platform::CStorage::GetFreeSpaceMegabytes(filePath);
    if (!freeMegabytes)
    {
        // The write replaces the old file in one step, so trying costs nothing if the disk is full.
        Platform::CLog::Warning(
            Platform::Format("Free space of {0} is unknown; saving anyway", filePath.string()));
        return true;
    }
    // Rounded up, then compared with a strict greater-than: 1,500,000 bytes need 2 megabytes, so 3
    // must be free; zero bytes still need 1.
    const std::int64_t neededMegabytes = bytes <= 0 ? 0 : (bytes + kBytesPerMegabyte - 1) / kBytesPerMegabyte;
    return *freeMegabytes > static_cast<std::uint64_t>(neededMegabytes);
}

std::filesystem::path CSaveHandler::GetFilePath(std::string_view fileName)
{
    return GetDirectoryPath() / fileName;
}

std::filesystem::path CSaveHandler::GetDirectoryPath()
{
    return Platform::CStorage::GetRoot() / SaveFilePath;
}

std::optional<std::array<std::uint8_t, CSaveHandler::GarbageSize>> CSaveHandler::GetGarbage()
{
    std::array<std::uint8_t, GarbageSize> garbage{};
    if (!Platform::CSecureRandom::Fill(garbage))
        return std::nullopt;
    return garbage;
}

std::string CSaveHandler::GetPassword()
{
    // A variable that is set but empty counts as not set and falls through to the resources file.
    if (const char* fromEnvironment = std::getenv(PasswordVariable); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    // Parse errors quote the text they stopped at, so they are not logged here.
    const std::optional<std::string> config = Platform::CResourceFiles::ReadText(PasswordConfigPath);
    std::string error;
    const std::optional<SSaveSettings> settings =
        config ? Platform::CJson::Read<SSaveSettings>(*config, error) : std::nullopt;
    if (!settings || settings->Password.empty())
    {
        Platform::CLog::Error(Platform::Format("The save password is not set: set {0} or \"Password\" in {1}",
                                               PasswordVariable, PasswordConfigPath));
        return {};
    }
    return settings->Password;
}

void CSaveHandler::LogFailure(std::string_view action, std::string_view fileName, std::string_view reason)
{
    Platform::CLog::Error(Platform::Format("{0} save file {1} failed: {2}", action, fileName, reason));
}
}  // namespace VelmoEngine
