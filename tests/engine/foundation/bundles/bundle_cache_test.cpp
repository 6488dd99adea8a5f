/*
 * Checks how bundle hashes are parsed and how the cache uses them to keep versions of a bundle
 * apart on disk. Each bundle file name becomes a folder under the cache root, and each stored
 * version is a file in it named by its hash. Storing adds a version beside the others; clearing
 * then leaves just the one named. File names that are not plain are turned away before they become
 * paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/foundation/bundles/bundle_cache.h"
#include "engine/foundation/bundles/bundle_hash.h"
#include "tests/common/log_capture.h"
#include "tests/engine/foundation/bundles/bundle_test_support.h"

namespace
{
namespace fs = std::filesystem;
using VelmoEngine::CBundleCache;
using VelmoEngine::SHash128;

// Dereferenced without a check during static initialisation, so both test hashes must stay valid
// 32-digit strings.
const SHash128 kCurrent = *SHash128::Parse(PexoraTest::kTestHash);
const SHash128 kOld = *SHash128::Parse(PexoraTest::kOtherHash);
const std::vector<uint8_t> kBytes = {1, 2, 3};

TEST(BundleHashTest, ParsesOnlyThirtyTwoHexDigits)
{
    EXPECT_EQ(SHash128::Parse("0123456789ABCDEF0123456789abcdef")->ToString(), PexoraTest::kTestHash);
    // The first sixteen digits form the high half.
    EXPECT_EQ(SHash128::Parse(PexoraTest::kTestHash)->High, 0x0123456789abcdefULL);
    // The strings with "0x", "+" or a "g" are 32 characters long, so a length check alone would
    // accept them.
    for (const char* bad : {"", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdef0",
                            "0x23456789abcdef0123456789abcdef", "+123456789abcdef0123456789abcdef",
                            "0123456789abcdeg0123456789abcdef", "../../../../../../../../etc/passw"})
        EXPECT_FALSE(SHash128::Parse(bad).has_value()) << bad;
}

TEST(BundleCacheTest, KeepsOneFilePerVersionAndClearsTheOthers)
{
    PexoraTest::CTempFolder temp;
    const CBundleCache cache(temp.Path());
    EXPECT_FALSE(cache.IsVersionCached("units.bnd", kCurrent));
    ASSERT_TRUE(cache.Store("units.bnd", kOld, kBytes));
    ASSERT_TRUE(cache.Store("units.bnd", kCurrent, kBytes));
    EXPECT_TRUE(fs::is_regular_file(temp.Path() / "units.bnd" / PexoraTest::kTestHash));
    EXPECT_EQ(cache.Read("units.bnd", kCurrent), kBytes);
    // A partial write left by a crash is an old version too.
    std::ofstream(temp.Path() / "units.bnd" / "leftover.part") << "x";

    cache.ClearOtherVersions("units.bnd", kCurrent);
    EXPECT_TRUE(cache.IsVersionCached("units.bnd", kCurrent));
    EXPECT_FALSE(cache.IsVersionCached("units.bnd", kOld));
    // Three files were there, two versions and the partial write; one remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path() / "units.bnd"), fs::directory_iterator()), 1);
}

TEST(BundleCacheTest, RefusesFileNamesThatLeaveTheFolder)
{
    PexoraTest::CTempFolder temp;
    // The root sits one level below the temporary folder, so "../escaped" would land where the
    // final count can see it.
    const CBundleCache cache(temp.Path() / "cache");
    PexoraTest::CLogCapture capture;
    for (const char* name : {"", ".", "..", "../escaped", "/tmp/escaped", "a/b", "a\\b", "c:evil"})
    {
        EXPECT_FALSE(cache.Store(name, kCurrent, kBytes)) << name;
        EXPECT_FALSE(cache.IsVersionCached(name, kCurrent)) << name;
        cache.ClearOtherVersions(name, kCurrent);
    }
    // Three calls for each of eight names log eight messages in total, not twenty-four.
    EXPECT_EQ(capture.Count("not a plain file name"), 8u);
    // Nothing was written anywhere, inside the root or beside it.
    EXPECT_EQ(
        std::distance(fs::recursive_directory_iterator(temp.Path()), fs::recursive_directory_iterator()), 0);
}

TEST(BundleCacheTest, WithoutAFolderNothingIsCached)
{
    // A default-made cache has no folder: storing fails with a message, and a lookup simply
    // reports a miss.
    const CBundleCache cache;
    PexoraTest::CLogCapture capture;
    EXPECT_FALSE(cache.Store("units.bnd", kCurrent, kBytes));
    EXPECT_TRUE(capture.Contains("Bundle units.bnd cannot be cached: no cache folder is set"));
    EXPECT_FALSE(cache.IsVersionCached("units.bnd", kCurrent));
}
}  // namespace
