/*
 * Builds and takes apart save files for the save tests. Sample and SampleJson are the same record
 * as an object and as the exact text a save decrypts to. Compose lays out a file around texts that
 * are already encrypted, while Int32At, SetInt32 and TextAt read or patch a file in memory by
 * offset. SaveHandlerTest moves the bytes to and from the data folder, so a test can save, damage
 * what ReadSave returns, write it back and load.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/save/save_handler.h"
#include "platform/files/storage.h"
#include "platform/json/json.h"
#include "tests/common/temp_storage.h"

namespace PexoraTest
{
using Bytes = std::vector<std::uint8_t>;

struct SSaveRecord
{
    std::string Name;
    std::int32_t Level = 0;
    std::int64_t SaveTime = 0;
    bool SoundEnabled = false;
    std::vector<std::int32_t> Units;
    bool operator==(const SSaveRecord&) const = default;
};
PEXORA_JSON_RECORD(SSaveRecord, Name, Level, SaveTime, SoundEnabled, Units)

inline SSaveRecord Sample()
{
    return {"queen", 7, 1'700'000'000, true, {1, 2, 3}};
}

inline std::string SampleJson()
{
    return R"({"Name":"queen","Level":7,"SaveTime":1700000000,"SoundEnabled":true,"Units":[1,2,3]})";
}

class CVersionHandler : public VelmoEngine::CSaveHandler
{
public:
    explicit CVersionHandler(std::int32_t version) : m_version(version) {}
    std::int32_t GetVersion() const override { return m_version; }

private:
    std::int32_t m_version;
};

// Little-endian: bytes 18 01 00 00 give 24 + 256 = 280. An offset too near the end makes at()
// throw.
inline std::int32_t Int32At(const Bytes& file, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(file.at(offset + i)) << (8 * i);
    return static_cast<std::int32_t>(value);
}

inline void SetInt32(Bytes& file, std::size_t offset, std::int32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        file.at(offset + i) = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

inline std::string TextAt(const Bytes& file, std::size_t offset, std::size_t length = std::string::npos)
{
    const std::string all(file.begin(), file.end());
    return all.substr(offset, length);
}

// A save file laid out by hand, zero filler.
inline Bytes Compose(std::int32_t version, const VelmoEngine::SEncryptedTextAES& encrypted)
{
    Bytes file(24, 0);
    file.insert(file.end(), encrypted.IV.begin(), encrypted.IV.end());
    file.insert(file.end(), encrypted.EncryptedText.begin(), encrypted.EncryptedText.end());
    // Written after both texts are appended, because the field counts the whole file: 24 header
    // bytes, 24 IV characters and 128 cipher characters give 176.
    SetInt32(file, 12, static_cast<std::int32_t>(file.size()));
    SetInt32(file, 16, version);
    SetInt32(file, 20, static_cast<std::int32_t>(encrypted.IV.size()));
    return file;
}

// A handler of the game's format version over a fresh data folder.
class SaveHandlerTest : public ::testing::Test
{
protected:
    static constexpr const char* kFileName = "PlayerData.bin";

    Bytes ReadSave() const
    {
        return Platform::CStorage::ReadAll(VelmoEngine::CSaveHandler::GetFilePath(kFileName))
            .value_or(Bytes{});
    }
    // A failed ASSERT_TRUE returns from this helper alone; the calling test goes on.
    void WriteSave(const Bytes& file) const
    {
        ASSERT_TRUE(Platform::CStorage::CreateDirectories(VelmoEngine::CSaveHandler::GetDirectoryPath()));
        ASSERT_TRUE(Platform::CStorage::WriteAtomic(VelmoEngine::CSaveHandler::GetFilePath(kFileName), file));
    }

    CTempStorage m_storage;
    CVersionHandler m_handler{6};
};
}  // namespace PexoraTest
