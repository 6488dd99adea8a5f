/*
 * Checks the values a bundle config derives from its fields: the size shown in megabytes, the
 * paths where it is found and the root scene of a scene bundle.
 */
#include <gtest/gtest.h>

#include "engine/foundation/bundles/bundle_paths.h"
#include "tests/engine/foundation/bundles/bundle_test_support.h"

namespace
{
using PexoraTest::CTestBundle;
using PexoraTest::MakeTestBundle;

TEST(BundleConfigTest, CachedSizeRoundsTenthsOfAMegabyteHalvesToEven)
{
    // 1000 KB count as one MB. Ties go to the even tenth: 250 KB is 2.5 tenths and gives 0.2,
    // while 1150 KB is 11.5 tenths and gives 1.2.
    const struct
    {
        int64_t Kb;
        double Mb;
    } cases[] = {{0, 0.0},    {49, 0.0},   {50, 0.0},   {51, 0.1},     {150, 0.2},
                 {250, 0.2},  {1050, 1.0}, {1150, 1.2}, {1250, 1.2},   {1349, 1.3},
                 {1350, 1.4}, {1351, 1.4}, {999, 1.0},  {12345, 12.3}, {-150, -0.2}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MakeTestBundle(1, "a.bnd", c.Kb)->CachedSizeInMb(), c.Mb) << c.Kb;
}

TEST(BundleConfigTest, PathsJoinServerVersionPlatformAndFileName)
{
    auto bundle = MakeTestBundle(1, "units.bnd");
    EXPECT_EQ(bundle->DownloadPath(), "https://cdn.example/bundles/v1/Android/units.bnd");
    // Made once: a later change of the server does not move a bundle already addressed.
    bundle->server = "https://elsewhere.example";
    EXPECT_EQ(bundle->DownloadPath(), "https://cdn.example/bundles/v1/Android/units.bnd");

    // The folder is static state shared by all bundles, so it is reset below, which also brings
    // back the default under the resources folder.
    VelmoEngine::CAssetBundlePaths::SetStreamingAssetsFolder("/pkg");
    EXPECT_EQ(bundle->StreamingAssetsPath(), "/pkg/AssetBundles/Android/units.bnd");
    VelmoEngine::CAssetBundlePaths::SetStreamingAssetsFolder({});
    EXPECT_EQ(VelmoEngine::CAssetBundlePaths::StreamingAssetsBundlePath(),
              std::string(PEXORA_RESOURCES_DIR) + "/AssetBundles/Android");
    // Compared as text, so the ".." must stay in the path uncollapsed.
    EXPECT_EQ(bundle->fullBundlePath(),
              std::string(PEXORA_RESOURCES_DIR) + "/../AssetBundles/Android/units.bnd");
}

TEST(BundleConfigTest, SceneBundleRootIsTheFirstSceneAndAbsentWithoutScenes)
{
    auto scenes = MakeTestBundle<PexoraTest::CTestSceneBundle>(5, "scenes.bnd");
    EXPECT_FALSE(scenes->RootSceneName().has_value());
    scenes->containingScenes = {"Garden", "City"};
    // Order matters in containingScenes: putting "City" first would change the root.
    EXPECT_EQ(scenes->RootSceneName(), "Garden");
    EXPECT_TRUE(scenes->ContainsScene("City"));
    EXPECT_FALSE(scenes->ContainsScene("Sewer"));
}
}  // namespace
