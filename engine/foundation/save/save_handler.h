#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/foundation/save/encrypted_text_aes.h"
#include "engine/foundation/save/save_handler_result.h"
#include "platform/json/json.h"

namespace VelmoEngine
{
// Writes one record to an encrypted file in the save folder and reads it back.
//
// File layout (integers are 32-bit signed little-endian):
//   0   12  random filler, new for every save
//   12  4   total file length L
//   16  4   format version (GetVersion() when saved)
//   20  4   N, length of the IV text
//   24  N   IV as base64 text
//   24+N    ciphertext as base64 text, to the end of the file
// The plaintext is the record's JSON, under AES-256-CBC with PKCS7 padding and a new IV per save.
//
// The password is a setting: the environment variable PasswordVariable, else "Password" in the
// resources file PasswordConfigPath. It is never logged. Its UTF-8 bytes, cut or zero-padded to
// 32 bytes, are the key.
//
// Nothing is thrown to the caller: every outcome is an ESaveHandlerResult and problems are logged.
// Main thread only.
class CSaveHandler
{
public:
    static constexpr const char* SaveFilePath = "GameSave";  // folder below the persistent data folder
    static constexpr std::size_t SaveIndexGarbage = 0;
    static constexpr std::size_t GarbageSize = 12;
    static constexpr std::size_t SaveIndexFileLength = 12;
    static constexpr std::size_t FileLengthSize = 4;
    static constexpr std::size_t SaveIndexVersion = 16;
    static constexpr std::size_t VersionSize = 4;
    static constexpr std::size_t SaveIndexIVLength = 20;
    static constexpr std::size_t IVLengthSize = 4;
    static constexpr std::size_t SaveIndexIV = 24;

    // A real save is a few KB; anything larger is damaged and is never read into memory.
    static constexpr std::uint64_t MaxFileSize = 4 * 1024 * 1024;

    static constexpr const char* PasswordVariable = "PEXORA_SAVE_PASSWORD";
    static constexpr const char* PasswordConfigPath = "Configs/Save";

    virtual ~CSaveHandler() = default;
    // Format version written into every save and required by the versioned Load.
    virtual std::int32_t GetVersion() const { return 0; }

    // Replaces the file as one step; NotEnoughSpace or a failed write leaves the old file whole.
    template <typename T>
    ESaveHandlerResult Save(const T& data, std::string_view fileName) const;
    // Reads, checks the version, decrypts and parses into a new T (a default T on failure).
    template <typename T>
    ESaveHandlerResult Load(std::string_view fileName, T& result) const;
    // The decrypted JSON without the version check, to recover what an old save holds.
    ESaveHandlerResult Load(std::string_view fileName, std::string& rawJson) const;
    ESaveHandlerResult Load(std::string_view fileName, std::string& rawJson, bool checkVersion) const;
    // The reading step without the version check that also answers the version the file was written
    // with, so a caller can tell an old format from damage after reading the file only once.
    ESaveHandlerResult LoadWithVersion(std::string_view fileName, std::string& rawJson,
                                       std::int32_t& version) const;

    // Null only when the random source or the cipher fails.
    static std::optional<SEncryptedTextAES> Encrypt(std::string_view plainText, std::string_view password);
    // Null for text that is not base64, an IV that is not 16 bytes, or a wrong key or broken padding.
    static std::optional<std::string> Decrypt(std::string_view encryptedText, std::string_view iv,
                                              std::string_view password);
    static std::optional<std::string> Decrypt(const SEncryptedTextAES& record, std::string_view password);

    // True when the free space of the volume, in whole megabytes, is greater than ceil(bytes / 1,000,000).
    static bool IsEnoughSpace(const std::filesystem::path& filePath, std::int64_t bytes);
    static std::filesystem::path GetFilePath(std::string_view fileName);
    static std::filesystem::path GetDirectoryPath();
    static std::optional<std::array<std::uint8_t, GarbageSize>> GetGarbage();
    // Empty (and logged) when the setting is missing.
    static std::string GetPassword();

private:
    ESaveHandlerResult ReadStep(std::string_view fileName, std::string& rawJson, std::int32_t& version,
                                bool checkVersion) const;
    ESaveHandlerResult SaveText(const std::string& json, std::string_view fileName) const;
    static void LogFailure(std::string_view action, std::string_view fileName, std::string_view reason);
};

template <typename T>
ESaveHandlerResult CSaveHandler::Save(const T& data, std::string_view fileName) const
{
    try
    {
        std::string error;
        const std::optional<std::string> json = Platform::CJson::Write(data, error);
        if (!json)
        {
            LogFailure("Saving", fileName, error);
            return ESaveHandlerResult::UnknownProblem;
        }
        return SaveText(*json, fileName);
    }
    catch (const std::exception& exception)
    {
        LogFailure("Saving", fileName, exception.what());
        return ESaveHandlerResult::UnknownProblem;
    }
}

template <typename T>
ESaveHandlerResult CSaveHandler::Load(std::string_view fileName, T& result) const
{
    try
    {
        result = T{};
        std::string rawJson;
        const ESaveHandlerResult read = Load(fileName, rawJson, true);
        if (read != ESaveHandlerResult::NoProblemDetected)
            return read;
        std::string error;
        std::optional<T> parsed = Platform::CJson::Read<T>(rawJson, error);
        if (!parsed)
        {
            // The parser's message quotes the decrypted text, which stays out of the log.
            LogFailure("Loading", fileName, "the record in it does not parse");
            return ESaveHandlerResult::FileCorrupted;
        }
        result = std::move(*parsed);
        return ESaveHandlerResult::NoProblemDetected;
    }
    catch (const std::exception& exception)
    {
        LogFailure("Loading", fileName, exception.what());
        return ESaveHandlerResult::UnknownProblem;
    }
}
}  // namespace VelmoEngine
