/*
 * Runs the static functions of CStorage against real files in a temporary root, then checks the
 * lock that gives a folder one holder. Tests write patterned bytes and judge the outcome by what
 * reads back, how many entries the folder holds and what was logged. Failures come from a file
 * size limit, from real obstacles such as a missing folder, and from fault and free-space
 * providers. Those providers and the root belong to CStorage itself and not to an object, so
 * setting one affects the calls that follow.
 */
#include "platform/files/storage.h"
#include "platform/files/folder_lock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/common/file_size_limit.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_folder.h"
#include "tests/common/temp_storage.h"

namespace
{
using Platform::CStorage;
using Bytes = std::vector<std::uint8_t>;

// Bytes wrap modulo 256, and 31 is odd, so no value repeats within 256 bytes. Seeds 1 and 2 differ
// at every index (1, 32, 63 against 2, 33, 64), so a mixture of old and new content equals neither
// pattern.
Bytes Pattern(std::size_t size, std::uint8_t seed)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 31);
    return bytes;
}

// Looks only at the folder's direct entries, without descending. A leftover temporary file counts
// like any other, which is how the tests notice one.
std::size_t CountEntries(const std::filesystem::path& folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

class StorageTest : public ::testing::Test
{
protected:
    PexoraTest::CTempStorage m_storage;
    // Needs m_storage to be built first, which the order of declaration ensures.
    std::filesystem::path m_file = m_storage.Root() / "data.bin";
};

TEST_F(StorageTest, AtomicWriteCreatesAndReplacesAWholeFile)
{
    ASSERT_TRUE(CStorage::WriteAtomic(m_file, Pattern(5000, 1)));
    // Shorter than the 5000 bytes before it, so any tail of the old content would show in the
    // read.
    ASSERT_TRUE(CStorage::WriteAtomic(m_file, Pattern(10, 2)));
    EXPECT_EQ(CStorage::ReadAll(m_file), Pattern(10, 2));
    EXPECT_EQ(CountEntries(m_storage.Root()), 1u);  // no temporary file is left behind

    // An empty file is valid content: it reads back as zero bytes, not as the null of a missing
    // file.
    ASSERT_TRUE(CStorage::WriteAtomic(m_file, Bytes{}));
    EXPECT_EQ(CStorage::ReadAll(m_file), Bytes{});
}

TEST_F(StorageTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    ASSERT_TRUE(CStorage::WriteAtomic(m_file, Pattern(3000, 1)));
    // Capturing starts after the good write, so the one error counted below belongs to the failed
    // write.
    PexoraTest::CLogCapture log;
    {
        // The block confines the limit to the failing write. 2000 bytes exceed the 1000 allowed,
        // while the 3000 old bytes were written before the limit existed.
        const PexoraTest::CFileSizeLimit limit(1000, PexoraTest::EOnFileSizeLimit::Fail);
        EXPECT_FALSE(CStorage::WriteAtomic(m_file, Pattern(2000, 2)));
    }
    EXPECT_EQ(CStorage::ReadAll(m_file), Pattern(3000, 1));
    EXPECT_EQ(CountEntries(m_storage.Root()), 1u);
    EXPECT_EQ(log.Lines(Platform::ELogLevel::Error).size(), 1u);
}

TEST_F(StorageTest, KillDuringAWriteKeepsTheOldFile)
{
    ASSERT_TRUE(CStorage::WriteAtomic(m_file, Pattern(3000, 1)));
    // The statement runs in a child process, so the limit and the signal leave the test itself
    // alone. Exit code 0 is reached only if the write survives, and it then fails the check for
    // SIGXFSZ.
    EXPECT_EXIT(
        {
            const PexoraTest::CFileSizeLimit limit(1000, PexoraTest::EOnFileSizeLimit::Kill);
            CStorage::WriteAtomic(m_file, Pattern(2000, 2));
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    // Entries are not counted here, because a killed process cannot clean up after itself;
    // RemoveTemporaryFiles deals with such leftovers.
    EXPECT_EQ(CStorage::ReadAll(m_file), Pattern(3000, 1));
}

TEST_F(StorageTest, WriteIntoAMissingFolderFailsAndSaysWhere)
{
    PexoraTest::CLogCapture log;
    EXPECT_FALSE(CStorage::WriteAtomic(m_storage.Root() / "missing" / "data.bin", Pattern(10, 1)));
    EXPECT_TRUE(log.Contains("missing"));
}

TEST_F(StorageTest, ReadOfAMissingFileIsNull)
{
    PexoraTest::CLogCapture log;
    EXPECT_FALSE(CStorage::ReadAll(m_file));
    // ReadAll logs a missing file with its path, whereas ReadBounded below reports it by status
    // and logs nothing.
    EXPECT_TRUE(log.Contains(m_file.string()));
}

TEST_F(StorageTest, BoundedReadTakesOnlyRegularFilesUpToTheCapAndNeverBlocks)
{
    using EStatus = CStorage::EReadStatus;
    struct SCase
    {
        const char* Name;
        // Gets a path where nothing exists yet and puts there what the case needs. The case name
        // is also the file name, so the cases do not meet.
        std::function<void(const std::filesystem::path&)> Make;
        EStatus Status;
    };
    const std::vector<SCase> cases{
        {"missing", [](const auto&) {}, EStatus::Missing},
        {"at the cap", [](const auto& path) { ASSERT_TRUE(CStorage::WriteAtomic(path, Pattern(100, 1))); },
         EStatus::Read},
        {"one byte past the cap",
         [](const auto& path) { ASSERT_TRUE(CStorage::WriteAtomic(path, Pattern(101, 1))); },
         EStatus::TooLarge},
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }, EStatus::Unreadable},
        {"a FIFO nobody writes to", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         EStatus::Unreadable},
        {"a link to an endless device",
         [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }, EStatus::Unreadable},
        {"refused by the system",
         [](const auto& path)
         {
             ASSERT_TRUE(CStorage::WriteAtomic(path, Pattern(10, 1)));
             // The provider returns an errno value to refuse an access, or 0 to let it through. It
             // is installed after the write and refuses only reads, so the small, regular file
             // fails for no other reason.
             CStorage::SetFaultProvider([](CStorage::EAccess access, const std::filesystem::path&)
                                        { return access == CStorage::EAccess::Read ? EACCES : 0; });
         },
         EStatus::Unreadable},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        const auto path = m_storage.Root() / c.Name;
        c.Make(path);
        // Starts after Make, so that lines logged while setting up are not counted.
        PexoraTest::CLogCapture log;
        const CStorage::SReadResult read = CStorage::ReadBounded(path, 100);
        EXPECT_EQ(read.Status, c.Status);
        EXPECT_EQ(read.Bytes, c.Status == EStatus::Read ? Pattern(100, 1) : Bytes{});
        // Missing and TooLarge are ordinary answers for the caller to handle; only Unreadable is
        // logged, once.
        EXPECT_EQ(log.Lines().size(), c.Status == EStatus::Unreadable ? 1u : 0u);
        // Without this the refusal would carry over into whatever reads next.
        CStorage::SetFaultProvider({});
    }
}

TEST_F(StorageTest, TemporaryFilesOfAnInterruptedWriteAreRemoved)
{
    // Only the first two names are the target's name, ".tmp." and six characters. The others have
    // a longer suffix, belong to data.binx, or are the file itself, so 3 of the 5 stay.
    for (const char* name : {"data.bin.tmp.Ab12Cd", "data.bin.tmp.zzzzzz", "data.bin.tmp.toolongname",
                             "data.binx.tmp.Ab12Cd", "data.bin"})
        ASSERT_TRUE(CStorage::WriteAtomic(m_storage.Root() / name, Pattern(3, 1)));
    EXPECT_EQ(CStorage::RemoveTemporaryFiles(m_file), 2u);
    EXPECT_EQ(CountEntries(m_storage.Root()), 3u);
    EXPECT_FALSE(CStorage::Exists(m_storage.Root() / "data.bin.tmp.Ab12Cd"));
    EXPECT_EQ(CStorage::RemoveTemporaryFiles(m_file), 0u);
}

TEST_F(StorageTest, AFolderIsWritableOnlyWhenAProbeFileCanBeWrittenInIt)
{
    EXPECT_TRUE(CStorage::CanWriteIn(m_storage.Root()));
    EXPECT_EQ(CountEntries(m_storage.Root()), 0u) << "the probe is gone";

    PexoraTest::CLogCapture log;
    EXPECT_FALSE(CStorage::CanWriteIn("/proc/self")) << "a folder even root cannot write in";
    // Refuses writes only. Both the probe and the atomic write must run into it.
    CStorage::SetFaultProvider([](CStorage::EAccess access, const std::filesystem::path&)
                               { return access == CStorage::EAccess::Write ? EROFS : 0; });
    EXPECT_FALSE(CStorage::CanWriteIn(m_storage.Root()));
    EXPECT_FALSE(CStorage::WriteAtomic(m_file, Pattern(3, 1)));
    // One error each for /proc/self, the refused probe and the refused write.
    EXPECT_EQ(log.Lines(Platform::ELogLevel::Error).size(), 3u);
}

TEST_F(StorageTest, FoldersAreMadeAndFilesRemoved)
{
    const auto folder = m_storage.Root() / "a" / "b";
    EXPECT_TRUE(CStorage::CreateDirectories(folder));
    EXPECT_TRUE(CStorage::CreateDirectories(folder));  // already there
    ASSERT_TRUE(CStorage::WriteAtomic(folder / "x", Pattern(1, 1)));
    EXPECT_TRUE(CStorage::Exists(folder / "x"));
    EXPECT_TRUE(CStorage::Remove(folder / "x"));
    EXPECT_FALSE(CStorage::Exists(folder / "x"));
    // Success means that the file is gone afterwards, so removing an absent file succeeds too.
    EXPECT_TRUE(CStorage::Remove(folder / "x"));  // nothing left to remove

    ASSERT_TRUE(CStorage::WriteAtomic(m_file, Pattern(1, 1)));
    EXPECT_FALSE(CStorage::CreateDirectories(m_file / "sub"));  // a file stands in the way
}

TEST_F(StorageTest, FreeSpaceComesFromTheVolumeUnlessATestSetsIt)
{
    const auto real = CStorage::GetFreeSpaceMegabytes(m_storage.Root());
    ASSERT_TRUE(real);
    // A folder not made yet is measured on its volume.
    EXPECT_TRUE(CStorage::GetFreeSpaceMegabytes(m_storage.Root() / "not" / "yet"));

    m_storage.SetFreeSpaceMegabytes(3);
    EXPECT_EQ(CStorage::GetFreeSpaceMegabytes(m_storage.Root()), 3u);
    // An empty provider brings back the measurement of the real volume.
    CStorage::SetFreeSpaceProvider({});
    EXPECT_TRUE(CStorage::GetFreeSpaceMegabytes(m_storage.Root()));
}

TEST(StorageRoot, DefaultsToThePerUserDataFolder)
{
    const PexoraTest::CTempFolder home;
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    // An empty root makes GetRoot work out the default again, now from the changed environment.
    CStorage::SetRoot({});
    const std::filesystem::path root = CStorage::GetRoot();
    // Restored before the checks. A variable that was unset must be unset again, since an empty
    // value is a different state.
    previous ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    // Drops the root inside the temporary home, so that later users do not inherit it.
    CStorage::SetRoot({});

    // Both sides are resolved, so a symbolic link in the temporary path does not matter.
    EXPECT_EQ(std::filesystem::weakly_canonical(root),
              std::filesystem::weakly_canonical(home.Path() / "Velmo" / "Pexora"));
    EXPECT_TRUE(std::filesystem::is_directory(root));
}
}  // namespace

namespace
{
// The returned object is the lock, so resetting it frees the folder. The second attempt comes from
// the same process and must still be refused.
TEST(FolderLock, OnlyOneHolderAtATimeAndTheLockGoesWithIt)
{
    const PexoraTest::CTempFolder folder;
    auto first = Platform::CFolderLock::TryAcquire(folder.Path());
    ASSERT_TRUE(first);
    PexoraTest::CLogCapture log;
    EXPECT_FALSE(Platform::CFolderLock::TryAcquire(folder.Path()));
    EXPECT_TRUE(log.Contains("The data folder " + folder.Path().string() + " is in use by another game"));
    first.reset();
    EXPECT_TRUE(Platform::CFolderLock::TryAcquire(folder.Path()));
}
}  // namespace
