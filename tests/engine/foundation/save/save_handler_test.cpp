/*
 * Pins down the save handler from the outside: the byte layout of the file, which result code goes
 * with which damage, how a password becomes the key, and what stays on disk when a save fails.
 * Many tests save the sample record through the fixture, change the bytes or the surroundings, and
 * load again. Load is used in two forms: into a record, which also demands the handler's version
 * and parseable JSON, and into a string, which stops at the decrypted text. After a failed load
 * the tests expect a default record or an empty string.
 */
#include "engine/foundation/save/save_handler.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/files/resource_files.h"
#include "platform/files/storage.h"
#include "tests/common/file_size_limit.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_folder.h"
#include "tests/common/temp_storage.h"
#include "tests/engine/foundation/save/save_handler_fixture.h"

namespace
{
using VelmoEngine::CSaveHandler;
using VelmoEngine::ESaveHandlerResult;
using namespace PexoraTest;

TEST_F(SaveHandlerTest, SavedFileFollowsTheLayoutAndLoadsBack)
{
    ASSERT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);
    const Bytes file = ReadSave();

    ASSERT_GE(file.size(), CSaveHandler::SaveIndexIV);
    EXPECT_EQ(Int32At(file, CSaveHandler::SaveIndexFileLength), static_cast<std::int32_t>(file.size()));
    EXPECT_EQ(Int32At(file, CSaveHandler::SaveIndexVersion), 6);
    const std::int32_t ivLength = Int32At(file, CSaveHandler::SaveIndexIVLength);
    // 16 IV bytes become 24 Base64 characters: six groups of four, the last one padded.
    EXPECT_EQ(ivLength, 24);
    const std::string ivText = TextAt(file, CSaveHandler::SaveIndexIV, ivLength);
    const std::string cipherText = TextAt(file, CSaveHandler::SaveIndexIV + ivLength);
    ASSERT_EQ(Platform::CBase64::Decode(ivText).value_or(Bytes{}).size(), 16u);
    // The two texts go in still as Base64; Decrypt does the decoding itself.
    EXPECT_EQ(CSaveHandler::Decrypt(cipherText, ivText, CSaveHandler::GetPassword()), SampleJson());

    SSaveRecord loaded;
    EXPECT_EQ(m_handler.Load(kFileName, loaded), ESaveHandlerResult::NoProblemDetected);
    EXPECT_EQ(loaded, Sample());
    EXPECT_TRUE(std::filesystem::exists(m_storage.Root() / "GameSave" / "PlayerData.bin"));
}

TEST_F(SaveHandlerTest, MissingFileIsReportedAndGivesADefaultRecord)
{
    // Starts filled, so the comparison below proves that the load reset it.
    SSaveRecord loaded = Sample();
    CLogCapture log;  // a new player is no problem worth a line
    EXPECT_EQ(m_handler.Load(kFileName, loaded), ESaveHandlerResult::FileDoesNotExist);
    EXPECT_EQ(loaded, SSaveRecord{});
    std::string raw = "left over";
    EXPECT_EQ(m_handler.Load(kFileName, raw), ESaveHandlerResult::FileDoesNotExist);
    EXPECT_EQ(raw, "");
    EXPECT_TRUE(log.Lines().empty());
}

// Files made by hand: `size` bytes with the length field (where it fits) set to `lengthField`.
TEST_F(SaveHandlerTest, ShortOrMislabelledFilesAreRefused)
{
    struct SCase
    {
        std::size_t Size;
        std::int64_t LengthField;  // -1: the real size
        ESaveHandlerResult Expected;
    };
    // With 19 bytes the version field at 16 to 19 is cut, and the file counts as corrupted. With
    // 20 the header is readable up to the IV length, so the failure changes to UnknownProblem. In
    // the last case the length field says 21 for a 20-byte file, and that mismatch wins over the
    // unreadable IV length.
    const SCase cases[] = {
        {0, -1, ESaveHandlerResult::FileCorrupted},   {19, -1, ESaveHandlerResult::FileCorrupted},
        {20, -1, ESaveHandlerResult::UnknownProblem},  // the IV length cannot be read
        {23, -1, ESaveHandlerResult::UnknownProblem}, {20, 21, ESaveHandlerResult::FileCorrupted},
    };
    for (const SCase& c : cases)
    {
        Bytes file(c.Size, 0);
        // A field is filled in only if its four bytes fit: the length from size 16, the version
        // from size 20.
        if (c.Size >= CSaveHandler::SaveIndexVersion)
            SetInt32(file, CSaveHandler::SaveIndexFileLength,
                     static_cast<std::int32_t>(c.LengthField < 0 ? c.Size : c.LengthField));
        if (c.Size >= CSaveHandler::SaveIndexIVLength)
            SetInt32(file, CSaveHandler::SaveIndexVersion, 6);
        WriteSave(file);
        SSaveRecord loaded;
        std::string raw;
        EXPECT_EQ(m_handler.Load(kFileName, loaded), c.Expected) << c.Size;
        EXPECT_EQ(m_handler.Load(kFileName, raw), c.Expected) << c.Size;
        EXPECT_EQ(raw, "");
    }
}

TEST_F(SaveHandlerTest, LengthFieldOneOffEitherWayIsCorrupted)
{
    ASSERT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);
    const Bytes good = ReadSave();
    // The field must equal the file size exactly, so one too many is refused like one too few.
    for (const int delta : {-1, 1})
    {
        Bytes file = good;
        SetInt32(file, CSaveHandler::SaveIndexFileLength, static_cast<std::int32_t>(file.size()) + delta);
        WriteSave(file);
        SSaveRecord loaded;
        std::string raw;
        EXPECT_EQ(m_handler.Load(kFileName, loaded), ESaveHandlerResult::FileCorrupted) << delta;
        EXPECT_EQ(m_handler.Load(kFileName, raw), ESaveHandlerResult::FileCorrupted) << delta;
    }
}

TEST_F(SaveHandlerTest, BadIvLengthIsRefusedWithoutReadingPastTheFile)
{
    ASSERT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);
    const Bytes good = ReadSave();
    // For a 176-byte file, size - 23 is 153, and 24 + 153 = 177 ends one byte past the file; size
    // - 24 is 152, which takes the whole rest and leaves no cipher text.
    const std::int32_t size = static_cast<std::int32_t>(good.size());
    // Negative or past the end, and (0, the whole rest) inside the file but cutting the texts wrongly.
    for (const std::int32_t ivLength : {-1, -24, std::numeric_limits<std::int32_t>::min(), size - 23, size,
                                        std::numeric_limits<std::int32_t>::max(), 0, size - 24})
    {
        Bytes file = good;
        // The length and version fields still match, so it is the IV length that gets the file
        // refused.
        SetInt32(file, CSaveHandler::SaveIndexIVLength, ivLength);
        WriteSave(file);
        std::string raw;
        EXPECT_EQ(m_handler.Load(kFileName, raw), ESaveHandlerResult::UnknownProblem) << ivLength;
        EXPECT_EQ(raw, "");
    }
}

// Only the record load compares the stored version 5 with the handler's 6. The raw load ignores
// it, which lets a caller get at the text of an older save.
TEST_F(SaveHandlerTest, OlderVersionFailsTheVersionedLoadButTheRawLoadRecoversIt)
{
    const CVersionHandler oldHandler(5);
    ASSERT_EQ(oldHandler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);

    SSaveRecord loaded = Sample();
    EXPECT_EQ(m_handler.Load(kFileName, loaded), ESaveHandlerResult::FileCorrupted);
    EXPECT_EQ(loaded, SSaveRecord{});
    std::string raw;
    EXPECT_EQ(m_handler.Load(kFileName, raw), ESaveHandlerResult::NoProblemDetected);
    EXPECT_EQ(raw, SampleJson());
    EXPECT_EQ(oldHandler.Load(kFileName, loaded), ESaveHandlerResult::NoProblemDetected);
    EXPECT_EQ(CSaveHandler().GetVersion(), 0);
}

TEST_F(SaveHandlerTest, TwoSavesOfTheSameDataDifferButLoadAlike)
{
    ASSERT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);
    const Bytes first = ReadSave();
    ASSERT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);
    const Bytes second = ReadSave();

    // Equal plain text gives equal sizes, while the filler, the IV (24 characters from offset 24)
    // and the cipher text (from 48) differ between the two saves.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(Bytes(first.begin(), first.begin() + 12), Bytes(second.begin(), second.begin() + 12));
    EXPECT_NE(TextAt(first, 24, 24), TextAt(second, 24, 24));
    EXPECT_NE(TextAt(first, 48), TextAt(second, 48));
    for (const Bytes& file : {first, second})
    {
        WriteSave(file);
        std::string raw;
        EXPECT_EQ(m_handler.Load(kFileName, raw), ESaveHandlerResult::NoProblemDetected);
        EXPECT_EQ(raw, SampleJson());
    }
}

TEST_F(SaveHandlerTest, DecryptedTextThatIsNoRecordIsCorruptedButStillRawReadable)
{
    // Header and encryption are correct here, so what fails is the parsing of the text as a
    // record.
    const auto encrypted = CSaveHandler::Encrypt("not json", CSaveHandler::GetPassword());
    ASSERT_TRUE(encrypted);
    WriteSave(Compose(6, *encrypted));
    SSaveRecord loaded = Sample();
    EXPECT_EQ(m_handler.Load(kFileName, loaded), ESaveHandlerResult::FileCorrupted);
    EXPECT_EQ(loaded, SSaveRecord{});
    std::string raw;
    EXPECT_EQ(m_handler.Load(kFileName, raw), ESaveHandlerResult::NoProblemDetected);
    EXPECT_EQ(raw, "not json");
}

TEST_F(SaveHandlerTest, WrongPasswordIsAnUnknownProblem)
{
    // The file is well formed and differs only in its key, which shows up as an unknown problem,
    // not as corruption.
    const auto encrypted = CSaveHandler::Encrypt(SampleJson(), "another password entirely, forty chars..");
    ASSERT_TRUE(encrypted);
    WriteSave(Compose(6, *encrypted));
    std::string raw;
    EXPECT_EQ(m_handler.Load(kFileName, raw), ESaveHandlerResult::UnknownProblem);
    EXPECT_EQ(raw, "");
}

TEST(SaveHandlerKey, ShortPasswordsArePaddedWithZerosAndLongOnesCut)
{
    struct SCase
    {
        std::string Password;
        Bytes Key;
    };
    // Forty characters, of which the first 32, 0 to 9 and a to v, make the key.
    const std::string forty = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
    Bytes padded(32, 0);
    std::copy_n("tenletters", 10, padded.begin());
    const SCase cases[] = {
        {"tenletters", padded},
        {forty, Bytes(forty.begin(), forty.begin() + 32)},
        {forty.substr(0, 32), Bytes(forty.begin(), forty.begin() + 32)},
        {"\xC5\xBE\xC3\xA1k", {0xC5, 0xBE, 0xC3, 0xA1, 'k', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               0,    0,    0,    0,    0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // UTF-8 bytes
    };
    for (const SCase& c : cases)
    {
        const auto encrypted = CSaveHandler::Encrypt("{\"Level\":3}", c.Password);
        ASSERT_TRUE(encrypted);
        const Bytes iv = Platform::CBase64::Decode(encrypted->IV).value();
        const Bytes cipher = Platform::CBase64::Decode(encrypted->EncryptedText).value();
        // Decrypting with CAes and the expected key checks the key itself; Decrypt alone would
        // also pass if both directions derived the same wrong one.
        const auto plain =
            Platform::CAes::DecryptCbc(std::span<const std::uint8_t, 32>(c.Key.data(), 32),
                                       std::span<const std::uint8_t, 16>(iv.data(), 16), cipher);
        ASSERT_TRUE(plain) << c.Password;
        EXPECT_EQ(std::string(plain->begin(), plain->end()), "{\"Level\":3}") << c.Password;
        EXPECT_EQ(CSaveHandler::Decrypt(*encrypted, c.Password), "{\"Level\":3}");
    }
    // Only the first 32 bytes count.
    const auto encrypted = CSaveHandler::Encrypt("x", forty);
    ASSERT_TRUE(encrypted);
    EXPECT_EQ(CSaveHandler::Decrypt(*encrypted, forty.substr(0, 32) + "something else"), "x");
}

TEST(SaveHandlerSpace, FreeSpaceMustExceedTheMegabytesTheFileStartsToUse)
{
    CTempStorage storage;
    storage.SetFreeSpaceMegabytes(3);
    // The size is rounded up to whole megabytes of 1,000,000 bytes and must stay below the 3 that
    // are free: 2'000'001 rounds to 3 and fails, 2'000'000 gives 2 and passes.
    const std::pair<std::int64_t, bool> cases[] = {
        {2'500'000, false},  // needs ceil(2.5) = 3, and 3 is not more than 3
        {3'000'000, false}, {2'000'001, false}, {2'000'000, true}, {1'999'999, true}, {0, true},
    };
    for (const auto& [bytes, enough] : cases)
        EXPECT_EQ(CSaveHandler::IsEnoughSpace(storage.Root(), bytes), enough) << bytes;
}

TEST_F(SaveHandlerTest, SaveRefusedForSpaceLeavesTheOldFileUntouched)
{
    ASSERT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);
    const Bytes before = ReadSave();
    m_storage.SetFreeSpaceMegabytes(0);
    SSaveRecord changed = Sample();
    changed.Level = 99;
    EXPECT_EQ(m_handler.Save(changed, kFileName), ESaveHandlerResult::NotEnoughSpace);
    EXPECT_EQ(ReadSave(), before);
    // A name not saved before must not leave an empty or partial file behind.
    EXPECT_EQ(m_handler.Save(changed, "Other.bin"), ESaveHandlerResult::NotEnoughSpace);
    EXPECT_FALSE(std::filesystem::exists(CSaveHandler::GetFilePath("Other.bin")));
}

TEST_F(SaveHandlerTest, FailedWriteLeavesTheOldFileWhole)
{
    ASSERT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);
    const Bytes before = ReadSave();
    SSaveRecord bigger = Sample();
    // Makes the new file 5,488 bytes: 4,079 bytes of JSON are padded to 4,080, become 5,440 Base64
    // characters and follow 48 bytes of header and IV.
    bigger.Name.assign(4000, 'a');
    {
        // Room for the old 176 bytes plus 100, far short of the new file. The limit object ends
        // with this block, before the folder is inspected.
        const CFileSizeLimit limit(before.size() + 100, EOnFileSizeLimit::Fail);
        EXPECT_EQ(m_handler.Save(bigger, kFileName), ESaveHandlerResult::UnknownProblem);
    }
    EXPECT_EQ(ReadSave(), before);
    // A single entry means that the failed write left no temporary file beside the save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(CSaveHandler::GetDirectoryPath()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(SaveHandlerTest, KillDuringASaveLeavesTheOldSaveLoadable)
{
    ASSERT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);
    SSaveRecord bigger = Sample();
    bigger.Name.assign(4000, 'a');
    // The statement runs in a child process, so the kill ends only that one and the parent goes on
    // to load the file. A save that got through would end in _Exit(0), which does not match the
    // expected signal.
    EXPECT_EXIT(
        {
            const CFileSizeLimit limit(1000, EOnFileSizeLimit::Kill);
            m_handler.Save(bigger, kFileName);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    SSaveRecord loaded;
    EXPECT_EQ(m_handler.Load(kFileName, loaded), ESaveHandlerResult::NoProblemDetected);
    EXPECT_EQ(loaded, Sample());
}

TEST_F(SaveHandlerTest, UnwritableRecordIsAnUnknownProblem)
{
    SSaveRecord bad = Sample();
    // A lone 0xFF byte is not valid UTF-8, so the record cannot become JSON text and the save ends
    // before a file appears.
    bad.Name = "\xFF";
    CLogCapture log;
    EXPECT_EQ(m_handler.Save(bad, kFileName), ESaveHandlerResult::UnknownProblem);
    EXPECT_EQ(log.Lines(Platform::ELogLevel::Error).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(CSaveHandler::GetFilePath(kFileName)));
}
}  // namespace
