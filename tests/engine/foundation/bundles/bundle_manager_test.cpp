/*
 * Drives the bundle manager through whole requests: configs are checked by Init, bundles are
 * opened from the shipped folder, the cache or a fake server, and items are then read from them.
 * The fixture builds a world, a manager and a temporary folder for each test. Nothing moves by
 * itself: a test answers downloads with Complete and lets the manager work with world.Step, so the
 * states in between can be checked. Switches, the shipped folder and the template registry are
 * global, so SetUp fills them and TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/bundles/bundle_manager.h"
#include "engine/foundation/bundles/bundle_paths.h"
#include "engine/foundation/bundles/bundle_writer.h"
#include "engine/foundation/config/config_velmo.h"
#include "engine/foundation/config/singleton.h"
#include "platform/object/world.h"
#include "tests/common/fake_bundle_downloader.h"
#include "tests/common/log_capture.h"
#include "tests/engine/foundation/bundles/bundle_test_support.h"

namespace
{
namespace fs = std::filesystem;
using namespace VelmoEngine;
using PexoraTest::CTestBundle;
using PexoraTest::MakeTestBundle;

constexpr int kUnits = 1;
constexpr int kShared = 2;
constexpr int kScenes = 5;
constexpr int kUnknown = 99;
const std::string kUnitsUrl = "https://cdn.example/bundles/v1/Android/units.bnd";
const std::string kSharedUrl = "https://cdn.example/bundles/v1/Android/shared.bnd";

// Its template path is the name of an item written by UnitsWriter, and its bundle id is kUnits, so
// CreateInstance can build it from that bundle.
class CBundledSingleton : public CSingleton<CBundledSingleton>
{
public:
    static CSingletonAttribute SingletonAttribute()
    {
        return {"Singletons/_Bundled", true, kUnits, "Singletons/_Bundled"};
    }
};

class CMarker : public Platform::CComponent
{
};

// Contents of the units bundle, used for both the shipped file and the served download.
// Configs/Ant/icon is found through Configs/Ant only when a load asks for sub-assets, and
// Units/Missing names a template that no test registers, for the failure case.
CBundleWriter UnitsWriter()
{
    CBundleWriter writer;
    writer.AddJson("Configs/Ant", R"({"hp": 10})")
        .AddBytes("Configs/Ant/icon", {1, 2, 3}, true)
        .AddTemplate("Singletons/_Bundled", "Bundled/_Bundled")
        .AddTemplate("Units/Marker", "Bundled/Marker")
        .AddTemplate("Units/Missing", "Bundled/NotRegistered");
    return writer;
}

std::vector<uint8_t> UnitsBundle()
{
    return UnitsWriter().Build();
}

std::vector<uint8_t> SharedBundle()
{
    return CBundleWriter().AddBytes("palette", {9}).Build();
}

class BundleManagerTest : public ::testing::Test
{
protected:
    // Starts each test with bundles on and offline mode on. Tests that download call
    // SetSwitches(true, false) before Init.
    void SetUp() override
    {
        // Has to come before ShippedFolder is used, because that path is asked from
        // CAssetBundlePaths and not kept in the fixture.
        CAssetBundlePaths::SetStreamingAssetsFolder(temp.Path().string());
        fs::create_directories(ShippedFolder());
        // The dependency is a raw pointer, so the fixture's own shared pointer keeps the shared
        // bundle alive.
        units->dependencies = {shared.get()};
        manager->bundles = {units, shared};
        manager->sceneBudnles = {scenes};
        manager->SetCacheFolder(CacheFolder());
        manager->SetDownloader(server);
        SetSwitches(true, true);
        // The builder captures the fixture to count its runs, so it must not stay registered once
        // the fixture is gone; TearDown removes it.
        Platform::CTemplateRegistry::Register("Bundled/_Bundled",
                                              [this](Platform::CObject& o)
                                              {
                                                  ++bundledBuilds;
                                                  o.AddComponent<CBundledSingleton>();
                                              });
        Platform::CTemplateRegistry::Register("Bundled/Marker",
                                              [](Platform::CObject& o) { o.AddComponent<CMarker>(); });
    }

    void TearDown() override
    {
        Platform::CTemplateRegistry::Unregister("Bundled/_Bundled");
        Platform::CTemplateRegistry::Unregister("Bundled/Marker");
        // The folder is a global setting and the temporary one is deleted with the fixture, so the
        // path is cleared for the tests that follow.
        CAssetBundlePaths::SetStreamingAssetsFolder({});
        CConfigVelmo::CreateInstance();  // back to the game's own asset
    }

    // Replaces the global config with one made for the test, so the switches do not depend on the
    // shipped asset.
    static void SetSwitches(bool useBundles, bool offline)
    {
        auto config = std::make_unique<CConfigVelmo>();
        config->UseBundles = useBundles;
        config->BundleOfflineMode = offline;
        CConfigVelmo::SetInstance(std::move(config));
    }

    fs::path ShippedFolder() const { return CAssetBundlePaths::StreamingAssetsBundlePath(); }
    fs::path CacheFolder() const { return temp.Path() / "cache"; }
    // The cache keeps one folder per bundle file with one entry per version hash, as in
    // cache/units.bnd/0123456789abcdef0123456789abcdef.
    fs::path CachedFile(const std::string& filename, const char* hash = PexoraTest::kTestHash) const
    {
        return CacheFolder() / filename / hash;
    }

    // Returns void because ASSERT_TRUE needs that. A failed write leaves only this helper, and the
    // test that called it goes on.
    void Ship(const std::string& filename, const CBundleWriter& writer) const
    {
        ASSERT_TRUE(writer.WriteFile(ShippedFolder() / filename));
    }

    void ShipBoth() const
    {
        Ship("units.bnd", UnitsWriter());
        Ship("shared.bnd", CBundleWriter().AddBytes("palette", {9}));
    }

    // Only prepares the answers: a download stays open until the test calls Complete on the
    // server.
    void ServeBoth() const
    {
        server->Serve(kUnitsUrl, UnitsBundle());
        server->Serve(kSharedUrl, SharedBundle());
    }

    // Loads the listed bundles and runs frames until their request settles.
    CBundleRequest LoadAndSettle(const std::vector<int>& ids, bool simultaneous = false)
    {
        // Complete runs once, before the frames, so it suits requests that start all their
        // downloads at once. Passing true for the second argument makes them start one after
        // another, and such a test has to complete each one itself.
        CBundleRequest request = manager->LoadBundles(ids, simultaneous);
        server->Complete();
        for (int frame = 0; frame < 5; ++frame)
            world.Step(0.016);
        return request;
    }

    // Every load goes through the same link, so two results can be compared by pointer to see
    // whether a cache answered. The last argument leaves sub-assets out.
    std::shared_ptr<CBundleJsonItem> LoadAnt(EBundleCacheType cache)
    {
        return manager->LoadItem<CBundleJsonItem>({kUnits, SBundleObject::CrateFromAssetName("Configs/Ant")},
                                                  cache, false);
    }

    // Declared first and so destroyed last: the folder is still there while the world and its
    // manager are torn down.
    PexoraTest::CTempFolder temp;
    Platform::CWorld world;
    int bundledBuilds = 0;
    // The sizes 1000 and 250 are the figures the size test adds up.
    std::shared_ptr<CTestBundle> units = MakeTestBundle(kUnits, "units.bnd", 1000);
    std::shared_ptr<CTestBundle> shared = MakeTestBundle(kShared, "shared.bnd", 250);
    // Filled by a lambda called on the spot, because the scene list has to be set after the bundle
    // is made. Garden comes first, which makes it the scene GetBundleSceneName answers.
    std::shared_ptr<PexoraTest::CTestSceneBundle> scenes = []
    {
        auto bundle = MakeTestBundle<PexoraTest::CTestSceneBundle>(kScenes, "scenes.bnd");
        bundle->containingScenes = {"Garden", "City"};
        return bundle;
    }();
    std::shared_ptr<PexoraTest::CFakeBundleDownloader> server =
        std::make_shared<PexoraTest::CFakeBundleDownloader>();
    // The initialiser uses the world, so this member must stay below it. The component lives on an
    // object of that world, and the pointer does not own it.
    CBundleManagerBase* manager = world.CreateObject("Bundles").AddComponent<CBundleManagerBase>();
};

// Turned off, the manager answers the state questions with yes, even for bundles that were never
// loaded, while requests and items come back empty. None of it may log or reach the server.
TEST_F(BundleManagerTest, WithBundlesOffEverythingCountsAsLoadedAndNothingLoads)
{
    SetSwitches(false, false);
    manager->Init();
    PexoraTest::CLogCapture capture;
    EXPECT_TRUE(manager->IsBundleLoaded(kUnits));
    EXPECT_TRUE(manager->AreBundlesLoaded({kUnits, kShared}));
    EXPECT_TRUE(manager->IsBundleCached(kUnits));
    EXPECT_TRUE(manager->AreBundlesCached({kUnits, kShared}));
    const CBundleRequest request = manager->LoadBundles({kUnits}, false);
    // Both lists are absent rather than empty, so a caller has to test them before reading.
    EXPECT_FALSE(request.BundlesToLoad.has_value());
    EXPECT_FALSE(request.BundlesToDownload.has_value());
    EXPECT_EQ(LoadAnt(EBundleCacheType::Persistent), nullptr);
    bool answered = false;
    // The flag turns true only if the callback ran with a null item. No frame is stepped before it
    // is checked, so the answer has to arrive within this call.
    manager->LoadItemAsync<CBundleJsonItem>(
        {kUnits, SBundleObject::CrateFromAssetName("Configs/Ant")},
        [&](std::shared_ptr<CBundleJsonItem> item, const std::any&) { answered = item == nullptr; },
        EBundleCacheType::None, false);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(server->Downloads.empty());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(BundleManagerTest, InitRefusesMisplacedAndUnsafeConfigsAndUnknownIdsAreLogged)
{
    // A scene bundle put in the list for plain bundles, which Init reports and leaves out.
    auto misplaced = MakeTestBundle<PexoraTest::CTestSceneBundle>(7, "misplaced.bnd");
    auto climbing = MakeTestBundle(8, "../../outside.bnd");
    auto unhashed = MakeTestBundle(9, "unhashed.bnd");
    unhashed->currentHash128 = "latest";
    // Has the id of the shared bundle under another file name. It is inserted behind the fixture's
    // bundles, so the shared one is met first and stays.
    auto twin = MakeTestBundle(kShared, "twin.bnd");
    manager->bundles.insert(manager->bundles.end(), {misplaced, climbing, unhashed, twin});
    PexoraTest::CLogCapture capture;
    manager->Init();
    EXPECT_TRUE(capture.Contains("Bundle 7 je scene budnle, a nemuze by v poli pro klasické bundly"));
    EXPECT_TRUE(capture.Contains("Bundle 8 is left out: \"../../outside.bnd\" is not a plain file name"));
    EXPECT_TRUE(
        capture.Contains("Bundle 9 is left out: its version hash \"latest\" is not 32 hexadecimal digits"));
    EXPECT_TRUE(capture.Contains("Bundle 2 is listed twice; the first one is kept"));
    // Ids 7, 8 and 9 are gone and id 2 appears once; the scene bundle follows the plain ones.
    EXPECT_EQ(manager->GetAllBundleIds(), (std::vector<int>{kUnits, kShared, kScenes}));
    EXPECT_EQ(&manager->GetBundleInfo(kShared)->VelmoBundle(), shared.get());

    capture.Clear();
    EXPECT_EQ(manager->GetBundleInfo(kUnknown), nullptr);
    EXPECT_FALSE(manager->IsBundleCached(kUnknown));
    // One line comes from GetBundleInfo and one from IsBundleCached, since asking about an unknown
    // id is logged each time.
    EXPECT_EQ(capture.Count("Bundle 99 není v databázi"), 2u);
}

TEST_F(BundleManagerTest, SizesCountEachDirectDependencyOnce)
{
    // Offline mode has to be off here: with it on, every bundle counts as cached, and storing the
    // shared one would change nothing.
    SetSwitches(true, false);
    manager->Init();
    // Units is 1000 KB and its dependency 250 KB, which gives 1250. Naming the dependency as well,
    // before or after units, must not add its 250 again.
    EXPECT_EQ(manager->GetBundleSize({kUnits}), 1250);
    EXPECT_EQ(manager->GetBundleSize({kUnits, kShared}), 1250);
    EXPECT_EQ(manager->GetBundleSize({kShared, kUnits}), 1250);
    // The result is in tenths of a megabyte: the 1000 KB of units count as 1.0 and the 250 KB of
    // shared as 0.2.
    EXPECT_DOUBLE_EQ(manager->GetBundleSizeExceptLoadedInMb({kUnits}), 1.0 + 0.2);
    // A cached dependency is no longer to be downloaded.
    ASSERT_TRUE(manager->Cache().Store("shared.bnd", *shared->Hash128(), SharedBundle()));
    EXPECT_DOUBLE_EQ(manager->GetBundleSizeExceptLoadedInMb({kUnits}), 1.0);
}

TEST_F(BundleManagerTest, ShippedBundlesOpenWithTheirDependencies)
{
    ShipBoth();
    manager->Init();
    const CBundleRequest request = manager->LoadBundles({kUnits}, false);
    ASSERT_TRUE(request.BundlesToLoad.has_value());
    // Only units was asked for. Its dependency is added behind it, so index 0 is the requested
    // bundle and index 1 the shared one, an order other tests rely on too.
    ASSERT_EQ(request.BundlesToLoad->size(), 2u);
    EXPECT_EQ(request.BundlesToLoad->at(0)->VelmoBundle().Id(), kUnits);
    EXPECT_EQ(request.BundlesToLoad->at(1)->VelmoBundle().Id(), kShared);
    // Offline, every bundle counts as cached: nothing to download.
    EXPECT_TRUE(request.BundlesToDownload->empty());
    world.Step(0.016);
    for (const auto& loader : *request.BundlesToLoad)
        EXPECT_EQ(loader->Result(), EBundleLoadResult::Done) << loader->ToString();
    // Download progress reads 1 although nothing was downloaded, so a progress display needs no
    // special case for shipped bundles.
    EXPECT_EQ(request.BundlesToLoad->at(0)->ToString(),
              "units.bnd DownloadProgress: 1, LoadProgress: 1, Result: Done");
    EXPECT_EQ(manager->GetLoadedBundleIds(), (std::vector<int>{kUnits, kShared}));
    ASSERT_NE(LoadAnt(EBundleCacheType::None), nullptr);
    EXPECT_EQ(LoadAnt(EBundleCacheType::None)->Json().at("hp"), 10);

    // With both bundles loaded there is nothing left to do, and the request then carries no list
    // at all instead of an empty one.
    const CBundleRequest again = manager->LoadBundles({kUnits}, false);
    EXPECT_FALSE(again.BundlesToLoad.has_value());
    EXPECT_TRUE(server->Downloads.empty());
}

TEST_F(BundleManagerTest, MissingShippedFileFailsItsLoader)
{
    // Only units is shipped, so the failure has to come from the dependency, the second loader of
    // the request.
    Ship("units.bnd", UnitsWriter());
    manager->Init();
    PexoraTest::CLogCapture capture;
    const CBundleRequest request = LoadAndSettle({kUnits});
    const std::string path = (ShippedFolder() / "shared.bnd").string();
    // Two lines are expected: one with the full path that was tried, and one with the bundle id
    // and its final result.
    EXPECT_TRUE(capture.Contains("FileDontExist " + path));
    EXPECT_TRUE(capture.Contains("Bundle 2 load ended with FileDontExist "));
    const auto& failed = request.BundlesToLoad->at(1);
    EXPECT_TRUE(failed->Failed());
    // Starting the loader did not paper over the missing file.
    EXPECT_EQ(failed->Result(), EBundleLoadResult::FileDontExist);
    EXPECT_FALSE(manager->IsBundleLoaded(kShared));
}

TEST_F(BundleManagerTest, DownloadIsCheckedCachedAndReusedByVersion)
{
    SetSwitches(true, false);
    ServeBoth();
    manager->Init();
    EXPECT_FALSE(manager->IsBundleCached(kUnits));
    const CBundleRequest request = manager->LoadBundles({kUnits}, false);
    // Unlike the offline case, both bundles are listed for download because the cache starts
    // empty.
    ASSERT_EQ(request.BundlesToDownload->size(), 2u);
    const auto& loader = request.BundlesToLoad->at(0);
    EXPECT_EQ(loader->Result(), EBundleLoadResult::Running);
    EXPECT_FLOAT_EQ(loader->DownloadProgress(), 0.5f);
    EXPECT_FLOAT_EQ(loader->LoadProgress(), 0.0f);
    // The false passed to LoadBundles lets both downloads start at once, the requested bundle's
    // first.
    ASSERT_EQ(server->Downloads.size(), 2u);
    EXPECT_EQ(server->Downloads[0]->Url, kUnitsUrl);

    // A frame without an answer from the server must leave the loader running.
    world.Step(0.016);
    EXPECT_EQ(loader->Result(), EBundleLoadResult::Running);
    server->Complete();
    world.Step(0.016);
    EXPECT_EQ(loader->Result(), EBundleLoadResult::Done);
    EXPECT_FLOAT_EQ(loader->LoadProgress(), 1.0f);
    // The downloaded bundle is kept under its file name and the hash from its config, which is
    // where the second request below finds it.
    EXPECT_TRUE(fs::is_regular_file(CachedFile("units.bnd")));
    EXPECT_TRUE(manager->AreBundlesCached({kUnits, kShared}));
    EXPECT_TRUE(manager->AreBundlesLoaded({kUnits, kShared}));

    // Once cached, the version is opened from the cache without asking the server.
    manager->Unload(kUnits, true);
    manager->Unload(kShared, true);
    EXPECT_FALSE(manager->IsBundleLoaded(kUnits));
    // No frame runs between this call and the checks, so bundles opened from the cache are loaded
    // by the time LoadBundles returns.
    const CBundleRequest cached = manager->LoadBundles({kUnits}, true);
    EXPECT_TRUE(cached.BundlesToDownload->empty());
    EXPECT_TRUE(manager->IsBundleLoaded(kUnits));
    EXPECT_TRUE(manager->IsBundleLoaded(kShared));
    // Still the two downloads of the first request.
    EXPECT_EQ(server->Downloads.size(), 2u);
}

TEST_F(BundleManagerTest, FailedDownloadAbortsTheOthersOfItsRequest)
{
    SetSwitches(true, false);
    // The two flags stand for a connection error and a protocol error, in the order in which the
    // log line prints them.
    server->Serve(kUnitsUrl, SBundleDownloadResponse{true, false, "timed out", {}});
    manager->Init();
    PexoraTest::CLogCapture capture;
    const CBundleRequest request = manager->LoadBundles({kUnits}, false);
    // Answers the units download only. The shared one has to be still open, or there would be
    // nothing left to abort.
    server->Complete(kUnitsUrl);
    world.Step(0.016);
    world.Step(0.016);
    EXPECT_TRUE(
        capture.Contains("Error when loading bundle from https://cdn.example/bundles/v1/Android/units.bnd "
                         "e:'True | False | timed out'"));
    EXPECT_TRUE(capture.Contains("Bundle 1 load ended with NetworkError timed out"));
    EXPECT_EQ(request.BundlesToLoad->at(0)->Result(), EBundleLoadResult::NetworkError);
    // The shared bundle did not fail itself, so its result is Aborted and not NetworkError. It
    // must leave neither a loaded bundle nor a cache entry.
    EXPECT_EQ(request.BundlesToLoad->at(1)->Result(), EBundleLoadResult::Aborted);
    EXPECT_TRUE(server->Downloads.at(1)->Aborted);
    EXPECT_FALSE(manager->IsBundleLoaded(kShared));
    EXPECT_FALSE(fs::exists(CacheFolder() / "shared.bnd"));
}

TEST_F(BundleManagerTest, OneAtATimeStartsTheNextDownloadAfterThePrevious)
{
    SetSwitches(true, false);
    ServeBoth();
    manager->Init();
    // The true asks for one download at a time: a single one is open here, where false would have
    // started both.
    const CBundleRequest request = manager->LoadBundles({kUnits}, true);
    ASSERT_EQ(server->Downloads.size(), 1u);
    server->Complete();
    world.Step(0.016);
    // The second download appears once the first was answered and a frame has run. The dependency
    // comes after the bundle that was asked for.
    ASSERT_EQ(server->Downloads.size(), 2u);
    EXPECT_EQ(server->Downloads[1]->Url, kSharedUrl);
    server->Complete();
    world.Step(0.016);
    EXPECT_TRUE(manager->AreBundlesLoaded({kUnits, kShared}));
}

TEST_F(BundleManagerTest, BadDownloadsAreRefusedAndNeverCached)
{
    SetSwitches(true, false);
    std::vector<uint8_t> flipped = UnitsBundle();
    // Changes one bit of the last byte. The length and the start of the file stay as they were, so
    // it is the CRC that has to catch it.
    flipped.back() ^= 0x40;
    // Each row pairs an answer of the server with the result and the log text it must lead to.
    // ConfigCrc is the CRC the config expects. The last row sends intact bytes and fails only
    // because they do not have the CRC 42; the others leave it at 0, so the fault is in the answer
    // itself.
    const struct
    {
        const char* Label;
        SBundleDownloadResponse Response;
        uint32_t ConfigCrc;
        EBundleLoadResult Result;
        const char* Log;
    } cases[] = {
        {"server error",
         {false, true, "HTTP 500", {}},
         0,
         EBundleLoadResult::NetworkError,
         "e:'False | True | HTTP 500'"},
        {"damaged",
         {false, false, "", flipped},
         0,
         EBundleLoadResult::InvalidBundle,
         "does not match its CRC"},
        {"not a bundle",
         {false, false, "", {'<', 'h', 't', 'm', 'l', '>'}},
         0,
         EBundleLoadResult::InvalidBundle,
         "not a bundle file"},
        {"other build",
         {false, false, "", UnitsBundle()},
         42,
         EBundleLoadResult::InvalidBundle,
         "not the expected 42"},
    };
    for (const auto& c : cases)
    {
        // Every row gets its own manager, config and server, so no loaded bundle carries over. The
        // cache folder is shared, which works because each row also checks that nothing was stored
        // in it.
        CBundleManagerBase* fresh = world.CreateObject(c.Label).AddComponent<CBundleManagerBase>();
        auto bundle = MakeTestBundle(kUnits, "units.bnd");
        bundle->crc = c.ConfigCrc;
        fresh->bundles = {bundle};
        fresh->SetCacheFolder(CacheFolder());
        auto fake = std::make_shared<PexoraTest::CFakeBundleDownloader>();
        fake->Serve(kUnitsUrl, c.Response);
        fresh->SetDownloader(fake);
        fresh->Init();
        // Opened anew for each row, so a line logged by an earlier row cannot satisfy this one.
        PexoraTest::CLogCapture capture;
        const CBundleRequest request = fresh->LoadBundles({kUnits}, false);
        fake->Complete();
        world.Step(0.016);
        EXPECT_EQ(request.BundlesToLoad->at(0)->Result(), c.Result) << c.Label;
        EXPECT_TRUE(capture.Contains(c.Log)) << c.Label;
        EXPECT_FALSE(fresh->IsBundleLoaded(kUnits)) << c.Label;
        EXPECT_FALSE(fs::exists(CachedFile("units.bnd"))) << c.Label;
    }
}

TEST_F(BundleManagerTest, DamagedCachedVersionIsDroppedAndDownloadedAgain)
{
    SetSwitches(true, false);
    ServeBoth();
    manager->Init();
    const std::vector<uint8_t> garbage = {1, 2, 3};
    // Store takes the three bytes without looking at them; the damage shows only when the bundle
    // is opened.
    ASSERT_TRUE(manager->Cache().Store("units.bnd", *units->Hash128(), garbage));
    const CBundleRequest first = LoadAndSettle({kUnits});
    // The first request fails and removes the bad entry but does not download a replacement. That
    // is left to the next request, which finds the version missing from the cache.
    EXPECT_EQ(first.BundlesToLoad->at(0)->Result(), EBundleLoadResult::InvalidBundle);
    EXPECT_FALSE(fs::exists(CachedFile("units.bnd")));

    LoadAndSettle({kUnits});
    EXPECT_TRUE(manager->IsBundleLoaded(kUnits));
    EXPECT_TRUE(fs::is_regular_file(CachedFile("units.bnd")));
}

TEST_F(BundleManagerTest, LoadingDropsOtherCachedVersions)
{
    SetSwitches(true, false);
    ServeBoth();
    manager->Init();
    // The same file name under another hash. The bytes are a valid bundle, so the entry is dropped
    // for its version and not for damage.
    ASSERT_TRUE(manager->Cache().Store("units.bnd", *SHash128::Parse(PexoraTest::kOtherHash), UnitsBundle()));
    LoadAndSettle({kUnits});
    EXPECT_FALSE(fs::exists(CachedFile("units.bnd", PexoraTest::kOtherHash)));
    EXPECT_TRUE(fs::exists(CachedFile("units.bnd")));
}

TEST_F(BundleManagerTest, PersistentCacheAnswersWithoutTheBundleUntilUnloadedWithItsObjects)
{
    ShipBoth();
    manager->Init();
    LoadAndSettle({kUnits});
    const std::shared_ptr<CBundleJsonItem> first = LoadAnt(EBundleCacheType::Persistent);
    ASSERT_NE(first, nullptr);
    // With false the bundle goes but its cached items stay, so the next load returns the very same
    // object with no bundle open.
    manager->Unload(kUnits, false);
    EXPECT_EQ(LoadAnt(EBundleCacheType::Persistent), first);
    EXPECT_EQ(manager->GetObjectFromCache<CBundleJsonItem>(
                  {kUnits, SBundleObject::CrateFromAssetName("Configs/Ant")}, EBundleCacheType::Persistent),
              first);

    PexoraTest::CLogCapture capture;
    // Loads the bundle again so that the second Unload, this time with true, has something to
    // unload. It takes the cached item along, and the following load needs the bundle and fails.
    LoadAndSettle({kUnits});
    manager->Unload(kUnits, true);
    EXPECT_EQ(LoadAnt(EBundleCacheType::Persistent), nullptr);
    EXPECT_TRUE(capture.Contains(
        "Object Configs/Ant typu CBundleJsonItem Nepodařilo se najít bundle 1 pro Configs/Ant"));
    // The item itself stays usable for whoever holds it.
    EXPECT_EQ(first->Json().at("hp"), 10);
}

TEST_F(BundleManagerTest, TemporaryCacheIsClearedOnRequestAndNoneCachesNothing)
{
    ShipBoth();
    manager->Init();
    LoadAndSettle({kUnits});
    const auto temporary = LoadAnt(EBundleCacheType::TemporaryCache);
    EXPECT_EQ(LoadAnt(EBundleCacheType::TemporaryCache), temporary);
    // The two caches do not share items: the same link loaded into the persistent one gives a
    // second object.
    EXPECT_NE(LoadAnt(EBundleCacheType::Persistent), temporary);
    manager->ClearCache(EBundleCacheType::TemporaryCache);
    // The old item is still held by this test, so a new one cannot land on its address and pass
    // for it.
    EXPECT_NE(LoadAnt(EBundleCacheType::TemporaryCache), temporary);
    // Both results live until the end of the statement, so different pointers prove that two items
    // were made.
    EXPECT_NE(LoadAnt(EBundleCacheType::None), LoadAnt(EBundleCacheType::None));
}

TEST_F(BundleManagerTest, ItemsAreFoundByNameTypeAndSubAssets)
{
    ShipBoth();
    manager->Init();
    LoadAndSettle({kUnits});
    const SBundleLink ant{kUnits, SBundleObject::CrateFromAssetName("Configs/Ant")};
    PexoraTest::CLogCapture capture;
    // Configs/Ant itself is JSON. Asking for bytes with sub-assets included therefore finds
    // Configs/Ant/icon, and the same request without them finds nothing.
    const auto icon = manager->LoadItem<CBundleBytesItem>(ant, EBundleCacheType::None, true);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Bytes(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(manager->LoadItem<CBundleBytesItem>(ant, EBundleCacheType::None, false), nullptr);
    EXPECT_TRUE(capture.Contains("Object Configs/Ant typu CBundleBytesItem nebyl nalezen v bundu 1"));
    // Names are matched as written and not resolved like file paths, so the leading dots do not
    // lead back to Configs/Ant.
    EXPECT_EQ(
        manager->LoadItem<CBundleJsonItem>({kUnits, SBundleObject::CrateFromAssetName("../Configs/Ant")},
                                           EBundleCacheType::None, false),
        nullptr);
    EXPECT_EQ(manager->LoadItem<CBundleJsonItem>({kUnknown, SBundleObject::CrateFromAssetName("x")},
                                                 EBundleCacheType::None, false),
              nullptr);
    EXPECT_TRUE(capture.Contains("Bundle 99 není v databázi"));
}

TEST_F(BundleManagerTest, AsyncLoadAnswersInALaterFrameWithTheCustomData)
{
    ShipBoth();
    manager->Init();
    LoadAndSettle({kUnits});
    std::vector<std::pair<std::shared_ptr<CBundleJsonItem>, int>> answers;
    // The custom data must hold an int, as any_cast throws for another type. The numbers 42, 7, 1
    // and 2 tell which call an answer belongs to.
    const auto collect = [&answers](std::shared_ptr<CBundleJsonItem> item, const std::any& data)
    { answers.emplace_back(std::move(item), std::any_cast<int>(data)); };
    PexoraTest::CLogCapture capture;
    manager->LoadItemAsync<CBundleJsonItem>({kUnits, SBundleObject::CrateFromAssetName("Configs/Ant")},
                                            collect, EBundleCacheType::Persistent, false, 42);
    manager->LoadItemAsync<CBundleJsonItem>({kUnits, SBundleObject::CrateFromAssetName("nope")}, collect,
                                            EBundleCacheType::Persistent, false, 7);
    // Neither callback may run inside the call when the item still has to be loaded. One frame
    // then answers both, in the order they were asked.
    EXPECT_TRUE(answers.empty());
    world.Step(0.016);
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_NE(answers[0].first, nullptr);
    EXPECT_EQ(answers[0].second, 42);
    // A missing item is still answered, with null and its own data, so a caller waiting for the
    // callback is not left hanging.
    EXPECT_EQ(answers[1].first, nullptr);
    EXPECT_EQ(answers[1].second, 7);
    EXPECT_TRUE(capture.Contains("object nope typu CBundleJsonItem nebyl nalezen v bundu 1"));

    // Cached now: answered at once.
    manager->LoadItemAsync<CBundleJsonItem>({kUnits, SBundleObject::CrateFromAssetName("Configs/Ant")},
                                            collect, EBundleCacheType::Persistent, false, 1);
    // No frame was stepped: a cached item is answered inside the call, so callers must be ready
    // for the callback to run before LoadItemAsync returns.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2].first, answers[0].first);

    manager->LoadItemAsync<CBundleJsonItem>({kScenes, SBundleObject::CrateFromAssetName("x")}, collect,
                                            EBundleCacheType::None, false, 2);
    // The scene bundle was never loaded, and that failure is answered inside the call as well.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[3].first, nullptr);
    EXPECT_TRUE(capture.Contains("Nepodařilo se najít bundle 5 pro x"));
}

TEST_F(BundleManagerTest, SingletonTemplateComesFromTheBundle)
{
    ShipBoth();
    manager->Init();
    LoadAndSettle({kUnits});
    CBundledSingleton::CreateInstance(manager);
    CBundledSingleton* instance = CBundledSingleton::Instance();
    ASSERT_NE(instance, nullptr);
    // The template from the bundle was built exactly once; reading Instance afterwards does not
    // build another.
    EXPECT_EQ(bundledBuilds, 1);
    EXPECT_EQ(instance->Object().Scene()->Name(), Platform::CWorld::kPersistentSceneName);

    PexoraTest::CLogCapture capture;
    // The item is in the bundle, but no builder is registered under the name it gives, so the
    // result is null and the log names both.
    EXPECT_EQ(manager->LoadTemplate(kUnits, "Units/Missing"), nullptr);
    EXPECT_TRUE(capture.Contains(
        "Bundle item Units/Missing names the template Bundled/NotRegistered, which is not registered"));
}

TEST_F(BundleManagerTest, InstantiateBuildsTheTemplateUnderItsParent)
{
    ShipBoth();
    manager->Init();
    LoadAndSettle({kUnits});
    Platform::CObject& parent = world.CreateObject("parent");
    const SBundleLink marker{kUnits, SBundleObject::CrateFromAssetName("Units/Marker")};
    CMarker* made = manager->Instantiate<CMarker>(marker, &parent, EBundleCacheType::Persistent, false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object().Parent(), &parent);
    // The persistent cache keeps the template and not the object made from it, so each call builds
    // a new marker.
    EXPECT_NE(manager->Instantiate<CMarker>(marker, EBundleCacheType::Persistent, false), made);

    PexoraTest::CLogCapture capture;
    const size_t before = world.ObjectCount();
    // The marker template adds only a CMarker, so asking for another component has to fail. The
    // object count is compared after a frame, which gives anything built on the way the chance to
    // be removed.
    EXPECT_EQ(manager->Instantiate<CBundledSingleton>(marker, EBundleCacheType::Persistent, false), nullptr);
    EXPECT_TRUE(capture.Contains("Object Units/Marker typu CBundledSingleton nebyl nalezen v bundu 1"));
    world.Step(0.016);
    EXPECT_EQ(world.ObjectCount(), before);
}

TEST_F(BundleManagerTest, SceneBundlesAnswerTheirScenes)
{
    // Scene names come from the config, so no bundle has to be loaded first.
    manager->Init();
    EXPECT_EQ(manager->GetBundleSceneName(kScenes), "Garden");
    EXPECT_EQ(manager->GetScenesInBundle(kScenes), (std::vector<std::string>{"Garden", "City"}));
    EXPECT_FALSE(manager->GetBundleSceneName(kUnits).has_value());
    // A plain bundle and an unknown id both give no value here, and without a log line, unlike
    // GetBundleInfo, which logs an unknown id.
    PexoraTest::CLogCapture capture;
    EXPECT_FALSE(manager->GetScenesInBundle(kUnits).has_value());
    EXPECT_FALSE(manager->GetScenesInBundle(kUnknown).has_value());
    EXPECT_TRUE(capture.Lines().empty());
}
}  // namespace
